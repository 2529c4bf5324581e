/*
 * Binds the button's tap to showing the settings dialog; without a popup manager in the scene the
 * tap does nothing.
 */
#include "screens/hud/SettingButton.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/GameObject.h"
#include "screens/settings/SettingPopup.h"

void SettingButton::Start() {
    SetUpEvent([this] { OpenPopup(); }, true);
}

void SettingButton::OpenPopup() {
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopup<SettingPopup>();
}
