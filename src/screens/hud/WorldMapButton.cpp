/*
 * Keeps the map button's visibility in line with the saved progress of one area, and opens the map
 * on a tap. The same handler serves the first check in Start and each later change notice.
 */
#include "screens/hud/WorldMapButton.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/GameObject.h"
#include "screens/hud/HudButtonParts.h"
#include "screens/settings/WorldMapPopup.h"

void WorldMapButton::Start() {
    SetUpEvent([this] { OpenPopup(); }, true);
    Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                     Observer::Bind(this, &WorldMapButton::ChangeObjectInformation));
    subscribed = true;
    // The handler ignores its payload, so an empty one is enough to set the first state.
    ChangeObjectInformation({});
}

void WorldMapButton::OnDestroy() {
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                        Observer::Bind(this, &WorldMapButton::ChangeObjectInformation));
}

void WorldMapButton::ChangeObjectInformation(const Observer::Payload& /*payload*/) {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    // Without an icon the frame is left as it is too.
    if (!iconImage || !save) return;
    // Level 0 already shows the button, unlike a check for a bought area; only a negative level
    // hides it.
    const bool shown = save->ObjectInformationLocalData()->GetObjectInformation(kAreaOfTheMap).level >= 0;
    iconImage->SetEnabled(shown);
    hud::SetShown(hud::FrameImage(*this), shown);
}

void WorldMapButton::OpenPopup() {
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopup<WorldMapPopup>();
}
