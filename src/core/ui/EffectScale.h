#pragma once
// Press feedback that grows its object while the finger is down.
#include "core/ui/IEffect.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace UI::Effect {

class EffectScale : public engine::Component, public IEffect {
  public:
    engine::Vec3 normal{1, 1, 1};
    engine::Vec3 scaleTo{1.1f, 1.1f, 1.1f};

    // Local scale `scaleTo` at once.
    void Show(const std::any& data) override;
    // Local scale `normal` at once.
    void Hide(const std::any& data) override;
};

}  // namespace UI::Effect
