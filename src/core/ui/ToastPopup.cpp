/*
 * Fills the label, starts a timer, and lets the timer call HidePopup, which plays the slide and
 * fade before the base class does the real hiding. InitializePopup undoes what an earlier hide
 * left behind, so the same toast can be shown again.
 */
#include "core/ui/ToastPopup.h"

#include "engine/tween/Tweens.h"

namespace UI::Presenter::Base {

void ToastPopup::InitializePopup(const std::any& data) {
    std::string message;
    // The pointer form of any_cast gives null on another type instead of throwing, so data that is
    // neither kind of string leaves the message empty.
    if (const auto* text = std::any_cast<std::string>(&data)) message = *text;
    if (const auto* text = std::any_cast<const char*>(&data); text && *text) message = *text;
    engine::Text* label = content.Get();
    if (label) {
        label->text = message;
        // An earlier fade ends at alpha 0, which would leave the new message invisible.
        label->color = label->color.WithAlpha(1);
    }
    if (!_timeCondition) _timeCondition = gameObject().GetComponent<TimeCondition>();
    if (!_timeCondition) _timeCondition = gameObject().AddComponent<TimeCondition>();
    // Tweens still running from an earlier hide would go on overwriting the position and color
    // reset here, and the slide's end would hide the new message.
    slide.Kill();
    fade.Kill();
    transform().SetLocalPosition(engine::Vec3(0));
    _timeCondition->ReStartTiming(kShowSeconds, false);
    _timeCondition->OnAddListener([self = engine::Ref<ToastPopup>(this)] {
        if (ToastPopup* toast = self.Get()) toast->HidePopup(nullptr, false);
    });
}

void ToastPopup::HidePopup(UiResultAction endHideCall, bool isActive) {
    BlockClicks();
    slide.Kill();
    fade.Kill();
    engine::Vec3 to = transform().localPosition();
    to.y = offsetY;
    slide = engine::Tweens::LocalMove(transform(), to, effectTime)
                .SetUpdate(true)
                .SetLink(*this)
                .OnComplete([self = engine::Ref<ToastPopup>(this), endHideCall, isActive] {
                    // The qualified call matters: an unqualified HidePopup would come back to this
                    // override and start the slide over without end. It hangs on the slide rather
                    // than the fade, so a toast without a label still closes.
                    if (ToastPopup* toast = self.Get()) toast->BasePopup::HidePopup(endHideCall, isActive);
                });
    if (engine::Text* label = content.Get()) {
        engine::Ref<engine::Text> text = label;
        fade = engine::Tweens::Fade(
                   *this, [text] { return text ? text->color : engine::Color{}; },
                   [text](const engine::Color& color) {
                       if (engine::Text* live = text.Get()) live->color = color;
                   },
                   0, effectTime)
                   .SetUpdate(true);
    }
}

}  // namespace UI::Presenter::Base
