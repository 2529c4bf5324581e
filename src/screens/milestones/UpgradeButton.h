#pragma once
// The upgrade control of a passive item: its price presenter, texts and button. A click
// asks its condition; Setup keeps nothing yet, so a click has no effect.
#include <functional>

#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "screens/milestones/PassiveUpgradeConfigData.h"

namespace Controller::V2::Resources {
class ResourceNeededPresenter;
}

class UpgradeButton : public engine::Component {
  public:
    engine::Ref<Controller::V2::Resources::ResourceNeededPresenter> resourceNeededPresenter;
    engine::Ref<UIButton> upgradeButton;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    std::function<bool()> condition;
    std::function<void()> upgrade;

    void Start() override;
    void Setup(const PassiveUpgradeConfigData& config, std::function<bool()> condition,
               std::function<void()> upgrade);
    // Whether the condition allowed the upgrade (false without one).
    bool OnClickUpgradeButton();
};
