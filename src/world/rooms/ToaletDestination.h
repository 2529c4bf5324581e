#pragma once
// A stall's use spot. Only guests (tag "Customer") are served: the guest stops, turns to
// the bowl and stands for kUseSeconds; then it leaves the inn and pays kUsePrice in bills
// of kBillValue onto the stall's cash stack. A guest walking off early does not stop the
// ring. After maxUseCount uses the stall waits for supplies; enabling the spot (every
// refill does) restarts the count.
#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "world/rooms/TimingObjectiveDestination.h"

class Customer;
class CurrencyStackingController;
class ToaletStateController;
class ZKParticleController;

class ToaletDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kGuestTag = "Customer";
    static constexpr float kUseSeconds = 3;
    static constexpr int kUsePrice = 20;
    static constexpr int kBillValue = 10;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kIdleDelayRealSeconds = 0.1f;
    static constexpr float kFreeDelayRealSeconds = 1;
    static constexpr float kEffectDistance = 50;  // world units from the player

    engine::Ref<ToaletStateController> toaletStateController;  // on the parent, found on first use
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<CurrencyStackingController> currencyStackingController;
    engine::Ref<Customer> currenCustomer;
    engine::Ref<ZKParticleController> effectParticle;
    engine::Ref<ZKParticleController> endEffectParticle;
    int maxUseCount = 3;
    int currentCount = 0;  // uses since the last refill

    void OnEnable() override { currentCount = 0; }
    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override {}
    void EndObjectiveLoader() override;
    // Bills of kBillValue for amount (rounded down); nothing below one bill.
    virtual void CreateCash(int amount, const engine::Vec3& position);

    ToaletStateController* Stall();
};
