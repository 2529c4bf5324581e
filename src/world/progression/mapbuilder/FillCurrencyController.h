#pragma once
// The pooled pay pad of a map builder. The player's body (tag "Manager") arms it on
// entering and it starts paying 0.5 s later (real time); leaving pauses it. Its payment is
// the pay pads' own (PadFillTween): an integer tween from what is paid to the price over
// the remaining share of `effectTime`, each step taken from the wallet. Every accepted step
// raises `updateFillValue` with the paid amount in the same store commit as the wallet's
// change, so the builder's saved payment never drifts from the cash taken. A full payment
// raises `fillCompleted` and sends the pad back to the pool; being disabled there drops
// every listener of both events.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "world/progression/PadFillTween.h"

class CharactersCheckingUnlock;

class FillCurrencyController : public engine::Component {
  public:
    static constexpr float kEnterDelaySeconds = 0.5f;  // real time

    int currencyNeeded = 1000;
    int currencyFilled = 0;
    float effectTime = 2;  // seconds to fill an empty pad
    engine::Ease effectType = engine::Ease::Linear;
    std::string tag = "Manager";
    bool isStart = false;  // the player's body stands on the pad

    int CurrencyNeeded() const { return currencyNeeded; }
    int CurrencyFilled() const { return currencyFilled; }
    void SetCurrencyFilled(int value) { currencyFilled = value; }
    CharactersCheckingUnlock* CheckingUnlock();
    bool IsFilling() const { return timerTweenerCore.IsPlaying(); }

    // Stores both amounts and the two listeners; the fill listener hears the paid amount at once.
    void Setup(int needed, int filled, std::function<void(int)> fillAction, std::function<void()> completed);
    void AddUpdateFillListener(std::function<void(int)> action);
    void AddFillCompletedListener(std::function<void()> action);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    virtual void StartFilling(const std::any& objectCheck, std::function<void(const std::any&)> callback);
    // Pays the step up to `amount`; false (and paused) when the wallet cannot.
    virtual bool UpdateCurrency(int amount);
    virtual void OnFillCompleted(bool hasEffect);
    virtual void OnStopFilling();

  private:
    // Builds the fill tween, or refreshes a running one from what is paid now.
    void CreateFillerTween();
    void RaiseFill();

    engine::Ref<CharactersCheckingUnlock> _checkingUnlock;
    PadFillTween timerTweenerCore;
    std::vector<std::function<void(int)>> updateFillValue;
    std::vector<std::function<void()>> fillCompleted;
};
