/*
 * OnRefreshUI draws the offer from the takes left in the shop offers record and chooses what a
 * click does. A free take goes straight to OnRewardNoAds; any other goes through OnClickAdsReward,
 * whose ad callback reaches the same method by way of OnRewardAdsOffer. OnRewardNoAds alone spends
 * a take and grants the reward, and it refreshes the offer so that the next click gets the right
 * handler.
 */
#include "screens/shop/ShopDailyOffersItem.h"

#include <string>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/EnumNames.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "core/services/MaxAdsManager.h"
#include "screens/hud/RewardFactory.h"

namespace {

GameDataController* Saves() {
    return SingletonSceneScript<GameDataController>::Instance();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

int ShopDailyOffersItemCash::GetAmountReward() const {
    GameDataController* saves = Saves();
    return saves ? saves->TotalIncome() : 0;
}

void ShopDailyOffersItem::OnRefreshUI() {
    GameDataController* saves = Saves();
    if (!saves || !saves->ShopDailyOffersLocalData()) return;
    amountFreeAds = saves->ShopDailyOffersLocalData()->GetAmountFreeAds(rewardType);
    const bool available = amountFreeAds > 0;
    SetActive(rewardDetail, available);
    if (timeToRewardDaily) timeToRewardDaily->OnActive(!available);
    if (btnClick) {
        btnClick->SetEnabled(available);
        btnClick->SetCanClick(available);
    }
    if (txtAmountAds) txtAmountAds->text = std::to_string(amountFreeAds);
    // With no take left the amount and the click handler stay as they were: the detail is hidden
    // and the button takes no click.
    if (!available) return;
    if (txtAmountReward) txtAmountReward->text = std::to_string(GetAmountReward());
    // A token offer with 3 takes left is free; after that take 2 are left, so the next refresh
    // switches it to the ad.
    const bool freeTake = rewardType == RewardType::Token && amountFreeAds == kTakesPerDay;
    SetActive(freeNoAds, freeTake);
    SetActive(freeWatchAds, !freeTake);
    if (!btnClick) return;
    if (freeTake)
        btnClick->SetUpEvent([this] { OnRewardNoAds(); }, true);
    else
        btnClick->SetUpEvent([this] { OnClickAdsReward(); }, true);
}

void ShopDailyOffersItem::OnClickAdsReward() {
    const std::string type = Utils::ConvertEnumToString(rewardType);
    FireBaseAnalytics::LogEventParams(EventAnalytics::CLICK_REWARD_OFFER + type,
                                      {{"type_reward_offer", "click_reward_offer"}});
    MaxAdsManager* ads = SingletonSceneScript<MaxAdsManager>::Instance();
    if (!ads) return;
    // The item may be gone when the ad ends, so the callback holds a Ref and tests it instead of
    // using `this`.
    engine::Ref<ShopDailyOffersItem> self(this);
    ads->OnShowRewardAds(
        [self] {
            if (self) self->OnRewardAdsOffer();
        },
        nullptr, kAdPlacementPrefix + type);
}

void ShopDailyOffersItem::OnRewardAdsOffer() {
    FireBaseAnalytics::LogEventParams("completed_reward_offer_" + Utils::ConvertEnumToString(rewardType),
                                      {{"type_reward", "completed_reward_offer"}});
    OnRewardNoAds();
}

void ShopDailyOffersItem::OnRewardNoAds() {
    GameDataController* saves = Saves();
    if (!saves || !saves->ShopDailyOffersLocalData()) return;
    // A take arriving after the last one (an ad finishing late) grants nothing.
    if (saves->ShopDailyOffersLocalData()->GetAmountFreeAds(rewardType) <= 0) return;
    // Spent before the refresh, which reads the count back to draw the takes and to pick the next
    // handler.
    saves->ShopDailyOffersLocalData()->SetAmountFreeAds(rewardType);
    OnRefreshUI();
    std::unique_ptr<IReward> reward = RewardFactory::GetReward(rewardType);
    // The amount is asked for at the grant, so a cash offer pays the income figure of this moment.
    if (!reward->Reward(GetAmountReward())) return;
    engine::Vec3 from{0};
    if (iconReward) {
        const engine::Vec2 at = Utils::GetScreenPoint(iconReward->gameObject());
        from = {at.x, at.y, 0};
    }
    reward->ShowEffect(kEffectIcons, from);
}
