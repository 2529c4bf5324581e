/*
 * Wires the HUD button to the shop popup and keeps its icon in step with the tutorial through an
 * observer that lives from Start to OnDestroy.
 */
#include "screens/shop/ShopPopupButton.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/ui/PopupUI.h"
#include "screens/shop/ShopPopup.h"
#include "screens/tutorial/TutorialController.h"

void ShopPopupButton::Start() {
    SetUpEvent([this] { OpenShopPopup(); }, true);
    Observer::Instance().AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                     Observer::Bind(this, &ShopPopupButton::TutorialIndexChange));
    subscribed = true;
    // The tutorial may already be past the step when the button starts, so the icon is set once
    // here without waiting for a change.
    TutorialIndexChange({});
}

void ShopPopupButton::OnDestroy() {
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                        Observer::Bind(this, &ShopPopupButton::TutorialIndexChange));
    subscribed = false;
}

engine::Image* ShopPopupButton::IconButton() {
    if (!iconButton) iconButton = gameObject().GetComponent<engine::Image>();
    return iconButton.Get();
}

void ShopPopupButton::TutorialIndexChange(const Observer::Payload& /*data*/) {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    engine::Image* icon = IconButton();
    if (!icon) return;
    // CheckPassTutorial is strict: during UnlockRoom3 itself the icon is still off, and it comes
    // on with the next step. Without a tutorial controller it stays off.
    icon->SetEnabled(tutorial && tutorial->CheckPassTutorial(TutorialIndexEnum::UnlockRoom3));
}

void ShopPopupButton::OpenShopPopup() {
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopup<ShopPopup>({}, true, true);
}
