/*
 * Keeps one entry per object id as a JSON record and tells observers when an object changes. Both
 * change methods follow one path: GetObjectInformation hands out a copy, one field is edited,
 * SaveObjectInformation puts it back and saves the whole map, then CHANGE_OBJECT_INFORMATION goes
 * out with the id. Saving comes first so that a listener looking up the id finds the new state.
 * EncodeRecord and DecodeRecord turn the map into text and back.
 */
#include "core/save/ObjectInformationLocalData.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/save/JsonFields.h"

namespace DataLoader::Runtime::ZendrikLocalData {

template <>
std::string EncodeRecord(const AllObjectSaveData& value) {
    Json objects = Json::object();
    for (const auto& [id, entry] : value.allObjects)
        objects[id] = Json{{"id", entry.id},
                           {"level", entry.level},
                           {"isBroken", entry.isBroken},
                           {"filledCurrency", entry.filledCurrency}};
    return Json{{"allObjects", objects}}.dump();
}

template <>
void DecodeRecord(const std::string& text, AllObjectSaveData& value) {
    const Json json = ParseObject(text);
    // Emptied first, so no object from an earlier load stays beside the decoded ones.
    value = {};
    if (const Json* objects = Member(json, "allObjects")) {
        for (const auto& [id, item] : objects->items()) {
            // Starts at level -1, unbroken and unpaid; a field that Read leaves alone keeps that
            // value.
            ObjectInformationSaveData entry;
            Read(item, "id", entry.id);
            Read(item, "level", entry.level);
            Read(item, "isBroken", entry.isBroken);
            Read(item, "filledCurrency", entry.filledCurrency);
            value.allObjects[id] = entry;
        }
    }
}

}  // namespace DataLoader::Runtime::ZendrikLocalData

AllObjectSaveData ObjectInformationLocalData::DefaultData() {
    AllObjectSaveData value;
    // The map key and the entry's own id must agree, because SaveObjectInformation files entries
    // by `entry.id`.
    value.allObjects["Room_1"] = {"Room_1", 1, false, 0};
    Save(value);
    return value;
}

ObjectInformationSaveData ObjectInformationLocalData::GetObjectInformation(const std::string& id) const {
    if (const ObjectInformationSaveData* entry = data.allObjects.Find(id)) return *entry;
    // The requested id is filled in, so a caller can edit this entry and save it under the right
    // key.
    return {id, -1, false, 0};
}

void ObjectInformationLocalData::SaveObjectInformation(const ObjectInformationSaveData& entry) {
    AllObjectSaveData value = data;
    value.allObjects[entry.id] = entry;
    Save(std::move(value));
}

ObjectInformationSaveData ObjectInformationLocalData::ChangedObjectLevel(const std::string& id, int level,
                                                                         float delaySeconds) {
    // An id not stored yet starts from the level -1 entry and becomes stored by the save below.
    ObjectInformationSaveData entry = GetObjectInformation(id);
    entry.level = level;
    SaveObjectInformation(entry);
    // Captures the id by value, since the call may run after the caller's string is gone.
    auto announce = [id] { Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, id); };
    // Without a live controller there is nothing to time the delay, so the notice goes out at
    // once.
    if (GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance())
        holder->DelayedCall(delaySeconds, announce);
    else
        announce();
    return entry;
}

ObjectInformationSaveData ObjectInformationLocalData::ChangeBrokenState(const std::string& id, bool broken) {
    ObjectInformationSaveData entry = GetObjectInformation(id);
    entry.isBroken = broken;
    SaveObjectInformation(entry);
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, id);
    return entry;
}
