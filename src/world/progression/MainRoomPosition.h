#pragma once
// A guest room's slot: bought at level 0, then upgraded through the levels of its row in
// the room table (`costUpgrade`, `starEarn`, `upgradeConditions` per level). The pad shows
// while the condition of the next level holds (the level of another object, and at level 2
// also `otherConditionId`). From level 2 on, completing the pad opens the upgrade choice;
// the level is saved at once and announced 0.5 s after the choice closes. A room broken by
// a lost special-request battle turns its pad into a repair pad (player level x 50) whose
// payment keeps the level.
#include <memory>
#include <string>

#include "core/data/AreaConfigReader.h"
#include "core/save/ProgressionRecords.h"
#include "world/progression/RoomPosition.h"

class RoomController;

class MainRoomPosition : public RoomPosition {
  public:
    static constexpr const char* kTutorialRoomId = "Room_2";
    static constexpr int kRepairPricePerPlayerLevel = 50;
    static constexpr float kChoiceNoticeSeconds = 0.5f;  // real time, after the choice closes

    std::string otherConditionId;
    int otherConditionLevel = 2;
    std::shared_ptr<RoomInfo> data;

    void Start() override;
    void OnDestroy() override;
    void StartChecking(const std::any& checker, CheckCallback callBack) override;
    void OnStopUnlock() override;
    void OnFillCompleted(bool hasEffect) override;
    void LoadSaveData() override;
    void OnInitRoomHandler(const std::any& payload) override;
    void OnUnlockRoomCompleted(bool completed) override;
    void ChangeRoomInfo() override;
    void ChangeObjectInformation(const Observer::Payload& payload) override;

    void ChangeTutorialIndex(const Observer::Payload& payload);
    // Shows the pad when the next level's condition holds (or the room is broken).
    void CheckConditionUpgrade();
    // The upgrade choice's answer: a boxed ItemUpgradeRoomType (the look to show) or empty.
    void OnUpgradeLevel(const std::any& choice);
    // A lost battle: the pad asks for the repair price.
    void RoomBroken();
    void FixupRoom();

  private:
    // The guest room built for this slot, when there is one.
    RoomController* BuiltRoom() const;
    int UpgradeCount() const;
    void SetExpUnlock();
    void OpenUpgradeChoice();
    // Keeps Room_2's trigger off until the tutorial reaches its room step.
    void HoldTutorialRoom();
    void OnUpgradeChoiceClosed();
};
