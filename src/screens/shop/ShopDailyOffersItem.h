#pragma once
// A daily offer of the shop (cash, gems or ability tokens): three takes a day, each a
// rewarded ad, except that the first token take of the day is free. With no take left the
// offer shows the countdown to local midnight and takes no click. The takes left live in
// the shop offers record, which refills them when the game starts on another day.
//
// ShopDailyOffersItemCash gives the inn's income figure instead of a set amount.
#include "core/data/RewardType.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/shop/TimeToRewardDaily.h"

class ShopDailyOffersItem : public engine::Component {
  public:
    static constexpr const char* kAdPlacementPrefix = "ShowAds_DailyOffers_";
    static constexpr int kEffectIcons = 4;
    static constexpr int kTakesPerDay = 3;

    engine::Ref<UIButton> btnClick;
    engine::Ref<engine::Text> txtAmountReward;
    engine::Ref<engine::Text> txtAmountAds;
    engine::Ref<TimeToRewardDaily> timeToRewardDaily;
    engine::Ref<engine::GameObject> rewardDetail;
    engine::Ref<engine::GameObject> freeNoAds;
    engine::Ref<engine::GameObject> freeWatchAds;
    RewardType rewardType = RewardType::Cash;
    engine::Ref<engine::Image> iconReward;
    int amountConfig = 0;
    int amountFreeAds = 0;  // takes left, as of the last refresh

    virtual int GetAmountReward() const { return amountConfig; }
    void OnRefreshUI();
    void OnClickAdsReward();
    void OnRewardAdsOffer();
    // Takes one of the day's takes and grants the offer.
    void OnRewardNoAds();
};

class ShopDailyOffersItemCash : public ShopDailyOffersItem {
  public:
    int GetAmountReward() const override;
};
