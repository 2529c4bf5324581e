/*
 * Routes the button's click to a check of the stored condition; an empty condition counts as a
 * refusal.
 */
#include "screens/milestones/UpgradeButton.h"

void UpgradeButton::Start() {
    if (upgradeButton) upgradeButton->SetUpEvent([this] { OnClickUpgradeButton(); }, false);
}

void UpgradeButton::Setup(const PassiveUpgradeConfigData&, std::function<bool()>, std::function<void()>) {}

bool UpgradeButton::OnClickUpgradeButton() {
    return condition && condition();
}
