#pragma once
// The spot of a world booster. Standing on it for 0.75 s (real time), or the pad sensor
// touching it, opens the booster's offer through `_callBackOpenPopup`, which the booster
// sets; once the offer has been taken the booster calls OnFillCompleted, which hands the
// sensor's callback a null.
#include <functional>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "world/progression/IUnlockSomething.h"

class UnlockBooster : public engine::Component, public IUnlockSomething {
  public:
    static constexpr float kStandSeconds = 0.75f;  // real time

    std::function<void()> _callBackOpenPopup;
    CheckCallback onCompletedChecking;
    bool isStart = false;

    void Init(std::function<void()> callBack) { _callBackOpenPopup = std::move(callBack); }
    void StartChecking(const std::any& checker, CheckCallback callBack) override;
    void OnStopUnlock() override { isStart = false; }
    void OnFillCompleted();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
