#pragma once
// The progress objects of the map builders: each binds a buildable to its record and its
// configuration row, and says when its pad is on offer, what the next step costs and how
// many stars it grants. Levels below 0 (no record) count as 0.
//
// Rooms, side rooms and staff slots test the condition object of their next step on every
// CHANGE_OBJECT_INFORMATION notice; at level 2 an optional second condition
// (`otherConditionID` at `otherConditionLevel`) must hold too. Areas unlock by the player's
// level, which they test again whenever the level-up popup closes.
#include <memory>
#include <string>

#include "core/data/AreaConfigReader.h"
#include "core/data/ProgressionReaders.h"
#include "world/progression/ObjectInformationController.h"

// Shared by the object kinds that carry an extra condition for their second level.
class ConditionalInformationObject : public ObjectInformationController {
  public:
    static constexpr int kOtherConditionLevelStep = 2;

    std::string otherConditionID;
    int otherConditionLevel = 1;

  protected:
    int CurrentLevel() const { return std::max(level, 0); }
    // The saved level of another object, -1 without a record.
    static int LevelOf(const std::string& objectId);
    // `conditionId` at `conditionLevel`, and the extra condition when it applies.
    bool ConditionsMet(const std::string& conditionId, int conditionLevel) const;
};

class RoomInformationObject : public ConditionalInformationObject {
  public:
    std::shared_ptr<RoomInfo> data;

    void Setup(const std::string& newId) override;
    bool CheckUpgradeCondition() override;
    int GetCurrencyNeed() override;
    int GetExp() override;
};

class OtherRoomInformationObject : public ConditionalInformationObject {
  public:
    std::shared_ptr<OtherRoomUnlockConfig> data;

    void Setup(const std::string& newId) override;
    bool CheckUpgradeCondition() override;
    int GetCurrencyNeed() override;
    int GetExp() override;
};

class NPCInformationObject : public ConditionalInformationObject {
  public:
    std::shared_ptr<NPCUnlockConfig> data;

    void Setup(const std::string& newId) override;
    bool CheckUpgradeCondition() override;
    int GetCurrencyNeed() override;
};

class LoaderNPCInformationObject : public NPCInformationObject {};
class ReceptionNPCInformationObject : public NPCInformationObject {};

class AreaInformationObject : public ObjectInformationController {
  public:
    static constexpr const char* kFirstAreaId = "AREA_1";
    static constexpr const char* kLevelUpPopup = "PlayerLevelUpPopup";

    int conditionLevel = 1;  // the player's level that opens the area, from the id

    void Setup(const std::string& newId) override;
    bool CheckUpgradeCondition() override;
    void Start() override;
    void OnDestroy() override;
    void OnClosePopup(const Observer::Payload& payload);

    // The number after the first "_" of an id ("AREA_3" gives 3); `fallback` without one.
    static int LevelInId(const std::string& areaId, int fallback);
};
