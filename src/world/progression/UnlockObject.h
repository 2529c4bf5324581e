#pragma once
// A pay pad: a floor zone with a price on which the player stands while cash flows from
// the wallet into it, step by step, until the whole price is paid. The pad then completes
// and its subclass (room, staff or area position) decides what the purchase does.
//
// The body of the player (tag "Manager") entering the zone arms the pad and starts paying
// 0.5 s later (real time); leaving it pauses. The player's pad sensor starts and stops it
// too, but only while the body is on it. The fill is an integer tween from what is paid to
// the price over the remaining share of `effectTime` (scaled time), and each of its steps
// is taken from the wallet; a step the wallet cannot cover pauses the pad, and nothing but
// the whole price completes it.
//
// Scene data (see content/props/Pad.h for the object tree): `id`, `timerBuild`, the
// trigger (`boxCollider`, else the one on the pad's object), `currencyText`, `fill`.
#include <any>
#include <string>

#include "core/services/SoundIDEnum.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "world/progression/IUnlockSomething.h"
#include "world/progression/ObjectInformationController.h"
#include "world/progression/PadFillTween.h"

class CharactersCheckingUnlock;

class UnlockObject : public ObjectInformationController, public IUnlockSomething {
  public:
    static constexpr const char* kPlayerBodyTag = "Manager";
    static constexpr float kEnterDelaySeconds = 0.5f;  // real time
    static constexpr float kFillSeconds = 2;           // what effectTime becomes at start
    static constexpr int kMinSoundStep = PadFillTween::kMinSoundStep;

    int currencyNeeded = 1000;
    int currencyFilled = 0;
    engine::Ref<engine::Text> currencyText;
    // Grows with the paid share of the price (x and z), when set.
    engine::Ref<engine::GameObject> fill;
    float effectTime = 4;  // seconds to fill an empty pad
    engine::Ease effectType = engine::Ease::Linear;
    engine::Ref<engine::GameObject> timerBuild;
    engine::Ref<engine::BoxCollider> boxCollider;
    bool isHighlight = false;
    int expUnlock = 2;  // stars for a first unlock
    bool isStart = false;

    int CurrencyNeeded() const { return currencyNeeded; }
    int CurrencyFilled() const { return currencyFilled; }
    engine::GameObject* TimerBuild() const { return timerBuild.Get(); }
    // The scene's pad sensor, or null.
    CharactersCheckingUnlock* CheckingUnlock();
    // True while the fill tween exists (playing or paused).
    bool HasFillTween() const { return timerTweenerCore.IsActive(); }
    bool IsFilling() const { return timerTweenerCore.IsPlaying(); }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StartChecking(const std::any& checker, CheckCallback callBack) override;
    void OnStopUnlock() override;
    // The end of a payment; the base stops the effects and forgets the tween.
    virtual void OnFillCompleted(bool hasEffect);
    // Pays the step up to `value` from the wallet; false (and paused) when it cannot.
    virtual bool UpdateCurrency(int value);
    virtual void UpdateCurrencyText();
    // Whether the pad is on offer now.
    virtual bool HasUpgrade();

    // The sound step of a price: a fortieth of it with a 2 s fill, at least kMinSoundStep.
    static int SoundStep(int price, float fillSeconds) { return PadFillTween::SoundStep(price, fillSeconds); }

  protected:
    // The pad base's start-up; positions call it from their own.
    void StartPad();
    // The trigger on or off.
    void SetTrigger(bool on);
    void ShowTimerBuild(bool shown);
    static void PlaySound(SoundIDEnum sound);
    // UpdateCurrency with the step's cash and the pad's saved payment written in one commit,
    // so a restart goes on from what was paid and a killed game neither loses nor doubles it.
    bool UpdateCurrencyAndSave(int value);

  private:
    // Builds the fill tween, or refreshes a running one from what is paid now.
    void CreateFillerTween();

    engine::Ref<CharactersCheckingUnlock> _checkingUnlock;
    PadFillTween timerTweenerCore;
    CheckCallback somethingCallBack;
};
