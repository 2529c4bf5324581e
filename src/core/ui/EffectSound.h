#pragma once
// Press feedback that plays a sound (at volume 1) when the finger goes down.
#include <string>

#include "core/ui/IEffect.h"
#include "engine/scene/Component.h"

namespace UI::Effect {

class EffectSound : public engine::Component, public IEffect {
  public:
    // A clip name under "Sounds/".
    std::string soundName = "ID_2";

    void Show(const std::any& data) override;
    void Hide(const std::any& data) override {}
};

}  // namespace UI::Effect
