#pragma once
// A side room's slot (toilet block, car park, storage, ice-cream stand), bought once. Its
// pad shows when the condition of its row in the side-room table holds: the level of an
// object, or of the player for "Player_Level". `unlock` is the marker around a pad that can
// be bought now; it is shown at once when the condition's position announces exactly the
// level asked for, and on every re-test that finds the condition true.
#include <memory>

#include "core/data/ProgressionReaders.h"
#include "world/progression/RoomPosition.h"

class OtherRoomPosition : public RoomPosition {
  public:
    static constexpr const char* kPlayerLevelCondition = "Player_Level";
    static constexpr const char* kCarParkId = "Parking_1";
    static constexpr const char* kCarParkArea = "AREA_4";  // opening it points out the car park

    std::shared_ptr<OtherRoomUnlockConfig> data;
    engine::Ref<engine::GameObject> unlock;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void StartChecking(const std::any& checker, CheckCallback callBack) override;
    void OnStopUnlock() override;
    void OnFillCompleted(bool hasEffect) override;
    bool HasUpgrade() override;
    void LoadSaveData() override;
    void OnInitRoomHandler(const std::any& payload) override;
    void OnUnlockRoomCompleted(bool completed) override;
    void ChangeRoomInfo() override;
    void ChangeObjectInformation(const Observer::Payload& payload) override;

    void CheckCondition(const Observer::Payload& payload);
    void OnUnlockRoom(const Observer::Payload& payload);

  private:
    void ShowUnlock(bool shown);
};
