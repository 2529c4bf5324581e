#pragma once
// The progress of every unlockable object by id ("Room_1", "WC_1", "NPC_1", "AREA_2"...):
// its level (0 and below: not built), whether it is broken and the cash already paid
// into its pay pad. The first room exists from the first launch.
#include <string>

#include "core/save/JsonRecord.h"
#include "core/save/LocalDataKey.h"
#include "core/save/OrderedMap.h"

struct ObjectInformationSaveData {
    std::string id;
    int level = -1;
    bool isBroken = false;
    int filledCurrency = 0;
    bool operator==(const ObjectInformationSaveData&) const = default;
};

struct AllObjectSaveData {
    OrderedMap<std::string, ObjectInformationSaveData> allObjects;
};

class ObjectInformationLocalData
    : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<AllObjectSaveData> {
  public:
    AllObjectSaveData DefaultData() override;
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::ALL_OBJECT_SAVE_DATA;
    }

    // The stored entry, or a new unstored one at level -1. Never fails.
    ObjectInformationSaveData GetObjectInformation(const std::string& id) const;
    void SaveObjectInformation(const ObjectInformationSaveData& entry);
    // Sets the level, saves at once, and announces the id after `delaySeconds` of real time.
    ObjectInformationSaveData ChangedObjectLevel(const std::string& id, int level, float delaySeconds);
    ObjectInformationSaveData ChangeBrokenState(const std::string& id, bool broken);
};
