/*
 * Helpers shared by the main-screen buttons for visibility, popup names, hand placement and dialog
 * opening. They keep no state of their own; the one with a longer life is PointBackInStep, which
 * schedules itself again until it can point or its step is over.
 */
#include "screens/hud/HudButtonParts.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "screens/tutorial/TutorialController.h"

namespace hud {

engine::Image* FrameImage(const engine::Component& button) {
    engine::Transform* parent = button.transform().parent();
    return parent ? parent->gameObject().GetComponent<engine::Image>() : nullptr;
}

void SetShown(engine::Image* image, bool shown) {
    if (image) image->SetEnabled(shown);
}

// A payload that holds anything but a std::string, an empty one included, gives an empty name
// instead of throwing.
std::string ClosedPopupName(const Observer::Payload& payload) {
    if (const auto* name = std::any_cast<std::string>(&payload)) return *name;
    return {};
}

engine::Vec3 ScreenOffset(engine::Vec3 referenceOffset) {
    // The canvases fit the 1080 x 1920 reference whole, so the smaller ratio is their scale.
    constexpr float kReferenceWidth = 1080;
    constexpr float kReferenceHeight = 1920;
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return referenceOffset;
    // On a 540 x 1920 screen the ratios are 0.5 and 1, so an offset of -50 becomes -25 pixels.
    return referenceOffset * std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
}

void OpenPopup(const std::string& className) {
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopupOfClass(className);
}

void PointBackInStep(engine::Component& button, TutorialIndexEnum step, float delaySeconds,
                     std::function<void()> pointAt) {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    if (!tutorial || !tutorial->CheckTutorial(step)) return;
    engine::Ref<engine::Component> self(&button);
    // The step and the button are checked again after each wait, since either can be gone by then.
    // While a dialog shows, a whole new delay starts, so the pointing can come up to one delay
    // after the dialog closes.
    button.DelayedCall(delaySeconds, [self, step, delaySeconds, pointAt = std::move(pointAt)] {
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
        if (!self || !tutorial || !tutorial->CheckTutorial(step)) return;
        auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::TryInstance();
        if (popups && popups->HasPopupWasShown())
            PointBackInStep(*self, step, delaySeconds, pointAt);
        else
            pointAt();
    });
}

}  // namespace hud
