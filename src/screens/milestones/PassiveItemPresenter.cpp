/*
 * Setup fills the item from one passive level and joins the bus on its first call. A click handler
 * moves the upgrade control under this item, and OnDestroy leaves the bus if Setup ever joined it.
 */
#include "screens/milestones/PassiveItemPresenter.h"

#include <fmt/format.h>

#include "core/bus/ObserverKey.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Transform.h"

void PassiveItemPresenter::Setup(const PassiveUpgradeConfigData& data) {
    config = data;
    if (iconImage)
        if (auto sprite = engine::Resources::TryLoad<engine::Sprite>(kIconFolder + data.passiveId))
            iconImage->sprite = sprite;
    if (valueText) valueText->text = fmt::format("+{}", data.value);
    // A repeated Setup refreshes the icon and value but must not subscribe twice.
    if (subscribed_) return;
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::UNLOCK_PASSIVE,
                    Observer::Bind(this, &PassiveItemPresenter::ChangePassiveUnlocked));
    bus.AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                    Observer::Bind(this, &PassiveItemPresenter::ChangeTutorial));
    subscribed_ = true;
}

void PassiveItemPresenter::OnClickShowUpgradeButton() {
    if (!upgradePopup) return;
    upgradePopup->SetActive(true);
    upgradePopup->transform().SetParent(&transform());
    // Set after the new parent, since the offset is measured in this item's space.
    upgradePopup->transform().SetLocalPosition(kUpgradePopupOffset);
}

void PassiveItemPresenter::OnDestroy() {
    if (!subscribed_) return;
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::UNLOCK_PASSIVE,
                       Observer::Bind(this, &PassiveItemPresenter::ChangePassiveUnlocked));
    bus.RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                       Observer::Bind(this, &PassiveItemPresenter::ChangeTutorial));
    subscribed_ = false;
}
