#pragma once
// A short message that shows for a second of game time, then slides up by `offsetY`
// while it fades out, and hides. PopupUI::ShowToast opens it; its template holds the
// label as `content` besides what every popup template holds.
#include <string>

#include "core/services/TimeCondition.h"
#include "core/ui/BasePopup.h"
#include "engine/ui/Text.h"

namespace UI::Presenter::Base {

class ToastPopup : public BasePopup {
  public:
    static constexpr float kShowSeconds = 1;  // scaled game time

    engine::Ref<engine::Text> content;
    // Seconds of the slide and the fade, real time.
    float effectTime = 0.5f;
    // The local height the toast slides to, canvas units.
    float offsetY = 300;

    // The message is a std::string.
    void InitializePopup(const std::any& data) override;
    // Slides and fades, then hides as every popup does.
    void HidePopup(UiResultAction endHide, bool isActive) override;

  private:
    engine::Ref<TimeCondition> _timeCondition;
    engine::Tween slide;
    engine::Tween fade;
};

}  // namespace UI::Presenter::Base
