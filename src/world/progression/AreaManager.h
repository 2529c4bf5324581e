#pragma once
// One area of the inn ("AREA_1" ... "AREA_7"). While the area is closed its contents are
// hidden, the lock marker shows the level that opens it once the player is one level away,
// and from that level on its pay pad (`unLockArea`) takes the area's price from the
// Expand_Areas table. Paying opens the area for good (its record gets level 1); later starts
// reopen it silently. "AREA_1" is always open.
//
// Areas wake before the other gameplay components (order -1), after the configuration and
// save holders, so that what they hide is hidden before anything else starts.
//
// Scene data: `id`, `levelUnlock`, `roomPosition`, `unLockArea`, `lockArea`, `txtLevel`,
// `enableObjects` (shown once open), `disableObjects` (shown while closed).
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "world/progression/ObjectInformationController.h"

class UnLockArea;

class AreaManager : public ObjectInformationController {
  public:
    static constexpr const char* kFirstArea = "AREA_1";
    static constexpr int kExecutionOrder = -1;
    static constexpr float kSwitchSeconds = 0.01f;  // real time, before enableObjects change
    static constexpr float kPurchaseFieldOfView = 50;
    static constexpr float kLevelUpFieldOfView = 40;
    static constexpr const char* kLevelUpPopup = "PlayerLevelUpPopup";

    int levelUnlock = 1;
    engine::Ref<engine::GameObject> roomPosition;
    engine::Ref<UnLockArea> unLockArea;
    engine::Ref<engine::GameObject> lockArea;
    engine::Ref<engine::Text> txtLevel;
    std::vector<engine::Ref<engine::GameObject>> enableObjects;
    std::vector<engine::Ref<engine::GameObject>> disableObjects;
    bool unlocked = false;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void OnDestroy() override;

    // Open (true): disableObjects hidden at once, enableObjects shown a moment later; closed
    // (false) the other way round.
    void ChangeObjectState(bool isShow);
    // Shows the marker when the next player level is the area's, the pad from that level on.
    void UpdateStateArea(const Observer::Payload& payload);
    void OnInit();
    // Points the camera at the pad that the level just reached makes buyable.
    void ClosePopup(const Observer::Payload& payload);
    // The area pad's completion: opens the area, and stores it when it is a purchase.
    void OnUnlockCompleted();

  private:
    void TourToPad(float fieldOfView);
    void SetActive(engine::GameObject* object, bool active);
};
