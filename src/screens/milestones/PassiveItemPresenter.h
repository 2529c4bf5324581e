#pragma once
// One item of the passive-upgrade panel: its icon and value, and the button that shows the
// upgrade control next to it. It listens for passive unlocks and tutorial steps, which
// change nothing yet.
#include <string>

#include "core/bus/Observer.h"
#include "core/ui/LevelProgressController.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/milestones/PassiveUpgradeConfigData.h"
#include "screens/milestones/UpgradeButton.h"

class PassiveItemPresenter : public engine::Component {
  public:
    static constexpr const char* kIconFolder = "UI/PassiveIcon/";
    // Where the upgrade control sits, in the item's space (canvas units).
    static constexpr engine::Vec3 kUpgradePopupOffset{350, 100, 0};

    engine::Ref<Base::UI::LevelProgressController> levelProgressController;
    engine::Ref<engine::GameObject> upgradePopup;
    engine::Ref<UpgradeButton> upgradeButton;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> lockBackgroundImage;
    engine::Ref<UIButton> showUpgradeButton;
    engine::Ref<engine::GameObject> upgradeAvailable;
    PassiveUpgradeConfigData config;
    std::string curencyId = "Gold";

    void Setup(const PassiveUpgradeConfigData& data);
    // Shows the upgrade control beside this item.
    void OnClickShowUpgradeButton();
    bool CheckCondition() const { return true; }
    void UpdatePassive() {}
    void UnlockPassive() {}
    void OnDestroy() override;

  private:
    bool subscribed_ = false;
    void ChangePassiveUnlocked(const Observer::Payload&) {}
    void ChangeTutorial(const Observer::Payload&) {}
};
