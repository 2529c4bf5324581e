/*
 * Starts a popup's extra tweens together from their beginning, or rewinds them together, passing
 * over list entries whose tween is unset or gone.
 */
#include "core/ui/AnimationBasePopup.h"

namespace UI::Presenter::Base {

void AnimationBasePopup::ShowAnimation() {
    for (const engine::Ref<engine::TweenAnimation>& animation : animations)
        if (engine::TweenAnimation* live = animation.Get()) {
            live->Restart();
            live->Play();
        }
}

void AnimationBasePopup::HideAnimation() {
    for (const engine::Ref<engine::TweenAnimation>& animation : animations)
        if (engine::TweenAnimation* live = animation.Get()) live->Rewind();
}

}  // namespace UI::Presenter::Base
