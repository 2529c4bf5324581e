#pragma once
// A click plays every tween animation on the object forward, and `delayTime` seconds of
// scaled time later backwards: a quick pop of the button.
#include <vector>

#include "core/ui/EffectClick.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenAnimation.h"

namespace Effect {

class ButtonEffect : public EffectClick {
  public:
    float delayTime = 0.05f;  // seconds, scaled

    // Also takes the tween animations of the object.
    void Start() override;
    void OnClick() override;
    // Plays every animation forward.
    virtual void OnShow();
    // Plays every animation backwards.
    virtual void OnHide();

  protected:
    std::vector<engine::Ref<engine::TweenAnimation>> _animations;

  private:
    engine::Routine ShowThenHide();
};

}  // namespace Effect
