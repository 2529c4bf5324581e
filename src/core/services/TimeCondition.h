#pragma once
// A countdown in scaled game time, counted in physics steps: boosters, equipment, the VIP
// guest, the shop's daily reward and the toast use it. Completion runs one action and
// always resets the elapsed time.
#include <functional>

#include "engine/scene/Component.h"

class TimeCondition : public engine::Component {
  public:
    std::function<void(float)> onUpdateCallBack;
    std::function<void()> onCompleted;
    float timeTarget = 0;   // seconds
    float timeCurrent = 0;  // seconds elapsed
    bool isStartTiming = false;
    bool init = false;

    virtual void ReStartTiming(float timingTarget, bool resetTiming);
    // Replaces the completion action.
    virtual void OnAddListener(std::function<void()> timingCompleted);
    virtual void UpdateTiming() {}
    virtual void TimingCompleted() { timeCurrent = 0; }
    void StopTiming();
    void ContinueTiming();
    void BonusTimeTarget(float bonus) { timeTarget += bonus; }
    float GetRemainingTime() const;

    void FixedUpdate() override;
};

// Destroys its object a while after it starts (scaled time).
class AutoDestroyObjectController : public engine::Component {
  public:
    float duration = 1;
    bool isAutoOn = true;
    void Start() override;
    void AutoDestroy(float seconds);
};

// A condition that can be reset; the countdown kind restarts its count.
class BaseCondition : public engine::Component {
  public:
    virtual void ResetCondition() = 0;
};

class CountDownCondition : public BaseCondition {
  public:
    float countdown = 0;
    float timeConfig = -1;
    bool isRunning = false;
    void ResetCondition() override {
        isRunning = true;
        countdown = timeConfig;
    }
};
