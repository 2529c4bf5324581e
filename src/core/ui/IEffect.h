#pragma once
// Press feedback of a button: a part shown while the finger is down and hidden when it
// lifts (a scale, a sound, a sprite swap). The parts are components on the button's
// object or its children; UIButton finds them when it wakes.
#include <any>

namespace UI::Effect {

class IEffect {
  public:
    virtual ~IEffect() = default;
    // The finger went down on the button.
    virtual void Show(const std::any& data) = 0;
    // The finger lifted.
    virtual void Hide(const std::any& data) = 0;
};

}  // namespace UI::Effect
