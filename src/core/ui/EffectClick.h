#pragma once
// Adds something to the clicks of a plain engine Button on the same object: before the
// first frame it takes the button and listens to its clicks. Subclasses say what a click
// adds (ButtonEffect: a tween in and back out; SoundClickController: a sound).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class EffectClick : public engine::Component {
  public:
    void Start() override;
    // What a click adds; nothing here.
    virtual void OnClick() {}

  protected:
    engine::Ref<engine::Button> _button;
};
