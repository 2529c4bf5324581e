/*
 * Shows a reward in a cell and pays it out on a tap. SetUpReward stores the id and amount, and
 * ClaimReward works from those stored values, not from what is displayed. ClaimedState is virtual
 * and runs inside a successful claim, which gives a derived cell the place to record it.
 */
#include "screens/fund/RewardItem.h"

#include <charconv>
#include <stdexcept>

#include "core/data/CalcUtils.h"
#include "core/data/Utils.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/RewardFactory.h"

void RewardItem::Start() {
    if (rewardButton) rewardButton->SetUpEvent([this] { ClaimReward(); }, true);
}

void RewardItem::SetUpReward(const std::string& id, int amount, const std::string& iconPath) {
    rewardId = id;
    rewardAmount = amount;
    if (rewardText) {
        rewardText->text = CalcUtils::FormatNumber(amount);
        rewardText->gameObject().SetActive(amount >= 0);
    }
    if (rewardIcon) rewardIcon->sprite = Utils::LoadSprite(kIconFolder + (iconPath.empty() ? id : iconPath));
}

bool RewardItem::ClaimReward() {
    // A negative amount would spend the currency instead of granting it.
    if (rewardAmount < 0) {
        engine::log::Warn("Reward {} has no amount to grant", rewardId);
        return false;
    }
    std::unique_ptr<IReward> reward;
    try {
        reward = RewardFactory::GetReward(rewardId);
    } catch (const std::invalid_argument& error) {
        engine::log::Warn("Reward cell not granted: {}", error.what());
        return false;
    }
    // A refused grant returns before ClaimedState, so the button stays and the claim can be tried
    // again.
    if (!reward->Reward(rewardAmount)) return false;
    ClaimedState();
    engine::Vec3 from{0};
    if (rewardIcon) {
        const engine::Vec2 at = Utils::GetScreenPoint(rewardIcon->gameObject());
        from = {at.x, at.y, 0};
    }
    reward->ShowEffect(kEffectIcons, from);
    return true;
}

void RewardItem::ClaimedState() {
    if (rewardButton) rewardButton->gameObject().SetActive(false);
}

int RewardItem::WholeAmount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must parse: "250" gives 250, while "12x" stops early and "3000000000"
    // overflows a 32-bit int, so both give -1. "-5" comes back as -5, which ClaimReward refuses
    // just as it does -1.
    if (error != std::errc() || stop != end || text.empty()) return -1;
    return value;
}
