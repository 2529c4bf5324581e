#pragma once
// The VIP booster. Its spawner starts once per run, as soon as the second area is open
// (at a popup's closing or when the area is bought), and offers the VIP pick-up at
// `vipPosition`. The pick-up brings the VIP guest down by jet pack and shows its spot once
// the VIP has landed; paid, it sends the VIP to the VIP room farthest from it. A VIP left
// unpaid flies away when the offer's countdown runs out.
#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "player/boosters/BoosterItemController.h"
#include "world/guests/VIPCustomer.h"

class VIPBoosterItemController : public BoosterItemController {
  public:
    static constexpr const char* kArea = "AREA_2";
    static constexpr const char* kGuestKind = "Customer_3";  // the area's new guest kind
    static constexpr float kFirstOpenRealSeconds = 1;
    static constexpr float kNextRealSeconds = 3;  // after use, the cooldown starts

    engine::Vec3 vipPosition{0};
    bool hasVip = false;

    ::TimeCondition* TimeCondition() const { return timeCondition.Get(); }

    void StartHandler() override;
    void OnDestroy() override;
    void OnUsedItem() override;
    void TimeToSpawnNewItem() override;
    void OnSpawn(std::shared_ptr<BoosterRequestConfig> row) override;

    void FirstOpen(const Observer::Payload& payload);
    void ChangeObjectInformation(const Observer::Payload& payload);

  private:
    bool subscribed_ = false;
};

class VIPBoosterItem : public BoosterItem {
  public:
    static constexpr float kLandingSeconds = 3;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kSpotRealSeconds = 3;  // after the VIP appears

    const engine::Blueprint* customer = nullptr;   // the VIP guest's template
    engine::Ref<engine::GameObject> unlockVIPObj;  // the spot, shown once the VIP has landed
    engine::Ref<engine::GameObject> VIPPos;        // where the VIP lands
    engine::Vec3 startVIPPos{0};
    engine::Ref<VIPCustomer> vip;

    engine::Routine StartHandler() override;
    void OnCompletedBoosterItem() override;
    // The offer's time is up: an unpaid VIP flies away.
    void MoveOutByTime();
    void OpenVIPLoader();
};
