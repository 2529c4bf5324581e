/*
 * Both methods set the scale directly, without a tween, and ignore the data passed in.
 */
#include "core/ui/EffectScale.h"

#include "engine/scene/Transform.h"

namespace UI::Effect {

void EffectScale::Show(const std::any&) {
    transform().SetLocalScale(scaleTo);
}

void EffectScale::Hide(const std::any&) {
    transform().SetLocalScale(normal);
}

}  // namespace UI::Effect
