#include "engine/scene/GameObject.h"
#include "screens/hud/HudButtonParts.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/ui/PopupUI.h"

namespace hud {

engine::Image* FrameImage(const engine::Component& button) {
    engine::Transform* parent = button.transform().parent();
    return parent ? parent->gameObject().GetComponent<engine::Image>() : nullptr;
}

void SetShown(engine::Image* image, bool shown) {
    if (image) image->SetEnabled(shown);
}

std::string ClosedPopupName(const Observer::Payload& payload) {
    if (const auto* name = std::any_cast<std::string>(&payload)) return *name;
    return {};
}

void OpenPopup(const std::string& className) {
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopupOfClass(className);
}

}  // namespace hud
