#pragma once
// The player's pad sensor: a trigger on the player's root through which the body starts
// and stops whatever can be paid or used by standing on it (pay pads, booster spots, all
// IUnlockSomething). It shows the stream of cash from the player to the pad being paid,
// and answers whether a point is far from the player, which pads ask before touring the
// camera to themselves.
//
// Any object with an IUnlockSomething that touches the sensor starts; only untagged
// objects (pads and booster spots) stop it by leaving, so the exits of spots, staff and
// guests never stop a pad.
#include <any>

#include "engine/base/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/progression/IUnlockSomething.h"

class CharactersCheckingUnlock : public engine::Component {
  public:
    static constexpr float kDefaultFarDistance = 15;  // metres
    static constexpr const char* kStoppingTag = "Untagged";

    // The bill that flies on PAY_MONEY, and where it starts.
    const engine::Blueprint* money = nullptr;
    engine::Ref<engine::GameObject> wallet;
    float distance = kDefaultFarDistance;
    engine::Ref<engine::ParticleSystem> currencyParticleSystem;

    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The currency stream toward `target`, while a pad drains the wallet.
    void StartFillingEffect(engine::GameObject* target);
    void StopFillingEffect();
    // True when `position` is farther than `minDistance` from the sensor; -1 means `distance`.
    bool CheckFarDistance(const engine::Vec3& position, float minDistance = -1) const;
    // Hooks of the player's standing state: entering does nothing; leaving pauses the pad
    // last started, which stays known so that the next touch starts it again.
    void OnStartSomething() {}
    void OnStopSomething();

    IUnlockSomething* ObjectUnlock() const { return objectUnlockComponent ? objectUnlock : nullptr; }
    // The callback of a timed search: a payload goes to the cart below the sensor; none
    // forgets the pad.
    void OnCheckingCallBack(const std::any& callback);

  private:
    void OnPayMoney(const std::any& target);
    void OnCreateMoney(engine::Transform& target);

    IUnlockSomething* objectUnlock = nullptr;
    engine::Ref<engine::Component> objectUnlockComponent;  // the same, to know when it is gone
    engine::Ref<engine::GameObject> objectUnlockInformation;
};
