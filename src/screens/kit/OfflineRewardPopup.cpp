/*
 * Fills the dialog and keeps the collectable amount apart from the shown text, so doubling changes
 * the amount but not the label.
 */
#include "screens/kit/OfflineRewardPopup.h"

#include "core/data/CalcUtils.h"

namespace Base::Feature_Game::Offline {

void OfflineRewardPopup::InitializePopup(const std::any& data) {
    const auto* reward = std::any_cast<OfflineRewardData>(&data);
    // Data of another type leaves the texts and the amount untouched.
    if (!reward) return;
    currentRewardData = *reward;
    _moneyCollect = reward->money;
    if (descriptionText) descriptionText->text = "You were absent " + reward->description;
    if (rewardText) rewardText->text = CalcUtils::FormatNumber(reward->money);
}

void OfflineRewardPopup::OnAdsResult() {
    _moneyCollect *= 2;
    HidePopup(nullptr, false);
}

}  // namespace Base::Feature_Game::Offline
