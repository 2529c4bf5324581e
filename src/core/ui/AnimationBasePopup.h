#pragma once
// A popup with further tween animations besides its show sequence (the level-up and room
// upgrade dialogs): stars, rays, bouncing rewards, set on the template.
#include <vector>

#include "core/ui/BasePopup.h"

namespace UI::Presenter::Base {

class AnimationBasePopup : public BasePopup {
  public:
    // Tween components inside the popup, set on the template.
    std::vector<engine::Ref<engine::TweenAnimation>> animations;

    // Restarts and plays every listed animation.
    void ShowAnimation();
    // Rewinds every listed animation.
    void HideAnimation();
};

}  // namespace UI::Presenter::Base
