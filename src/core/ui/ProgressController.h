#pragma once
// A fill bar that moves by a tween: the fill amount (0 to 1) of an image shows where the
// value stands between `minValue` and `maxValue`. Loading bars fill up as progress is
// added (`AddProgress`), HP bars empty as damage is; either can be set outright
// (`SetProgress`). One reusable tween moves the fill, made on the first animated change
// and restarted for every later one; each time it arrives, OnCompleteUpdateProgress runs.
// The tween counts scaled game time.
//
// Service spots fill their ring with Initialize(1, 0, 0) and AddProgress(1, false); the
// player's level bar (a LOADING bar) uses Initialize(next level's experience, this
// level's, current) and SetProgress(experience, true).
#include "core/ui/ProgressType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Base::UI {

class ProgressController : public engine::Component {
  public:
    float maxValue = 100;
    float minValue = 0;
    float currentValue = 100;
    // The bar; the image on this object, found on first use, when unset.
    engine::Ref<engine::Image> progressImage;
    ProgressType progressType = ProgressType::HP;
    // Seconds a change takes to show, scaled time.
    float effectTime = 1;
    engine::Ease easeType = engine::Ease::Linear;
    // maxValue - minValue once initialised.
    float maximumOffset = 100;
    // Set by a bar's end action, cleared by Initialize.
    bool isStop = false;

    float MaxValue() const { return maxValue; }
    float MinValue() const { return minValue; }
    float CurrentValue() const { return currentValue; }
    float EffectTime() const { return effectTime; }
    void SetEffectTime(float seconds) { effectTime = seconds; }
    engine::Image* ProgressImage();

    // maximumOffset = maxValue - minValue.
    void Start() override;
    // Takes the range and the value, shows the value at once (an empty bar first), and
    // clears isStop.
    virtual void Initialize(float maxValue, float minValue, float currentValue);
    // Adds to a LOADING bar (up to full) or takes from an HP bar (down to empty), animated.
    // With `isCheck`, a tween already heading to the same fill is left to run.
    virtual void AddProgress(float value, bool isCheck);
    // Sets the value; animated with `isShowEffect`, after finishing a running change at
    // once (its end action runs and sees the new value); else at once, leaving a
    // running change alone.
    virtual void SetProgress(float value, bool isShowEffect);
    // Runs whenever the tween arrives.
    virtual void OnCompleteUpdateProgress() = 0;

    // Rewinds the bar's tween to its start; Pause and Play hold and resume it. Nothing
    // before the first animated change.
    void Stop();
    void Pause();
    void Play();

  protected:
    engine::Tween _tweenerCore;

  private:
    // The fill that `share` of the range gives; a bar without a range reads full once
    // `value` reaches its maximum, and empty before.
    float FillOf(float share, float value) const;
    float Fill();
    void SetFill(float fill);
    // Tweens the fill from where it is to `target`, making the tween when there is none.
    void AnimateTo(float target);

    float tweenTarget = 0;
};

}  // namespace Base::UI
