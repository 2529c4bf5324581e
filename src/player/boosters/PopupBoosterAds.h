#pragma once
// The offer dialogs of the world boosters. Each names its booster, shows its icon
// ("UI/BoosterIcon/<nameBooster without spaces>") and offers it for 3 gems or a rewarded
// ad ("rewardAds_ItemBooster"). Paying either way reports the booster (analytics, the
// day's booster trials), hides the dialog, applies the booster and calls the pick-up back.
// The trial button stays hidden, so nothing is given unpaid.
//
//   PopupBoosterAdsItem   a ride: BOOSTER_ITEM with the row, then Q_12
//   PopupBoosterAdsMoney  cash: incomeMultiply x total income, rounded to tens, then Q_11
//                         and the attribution token of the setting
//                         "attribution.booster_<name in lower case, spaces as _>"
//   PopupBoosterVIP       the VIP guest: its analytics event, the setting
//                         "attribution.booster_vip", Q_10
//   PopupBoosterEgg       an egg, hatched by its spawner
#include <functional>
#include <memory>
#include <string>

#include "core/data/FeatureReaders.h"
#include "core/ui/BasePopup.h"
#include "core/ui/GemButton.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupBoosterAds : public UI::Presenter::Base::BasePopup {
  public:
    static constexpr int kGemPrice = 3;
    static constexpr const char* kPlacement = "rewardAds_ItemBooster";
    static constexpr const char* kIconPath = "UI/BoosterIcon/";

    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> gemText;
    engine::Ref<GemButton> btnClickGem;
    engine::Ref<UIButton> btnClickWatchAds;
    engine::Ref<UIButton> btnTrialBooster;
    std::shared_ptr<BoosterRequestConfig> DataItem;
    std::function<void()> onCompletedItem;

    // The icon path of a booster name: every whitespace character removed.
    static std::string IconPath(const std::string& nameBooster);
    // Cash paid by a cash booster: multiplier x income, truncated, then rounded to tens
    // with halves to even.
    static int CashValue(float multiplier, int totalIncome);

    void Start() override;
    void InitializePopup(const std::any& data) override;
    virtual void OnClickGemHandle();
    virtual void OnClickWatchAdsHandle();
    virtual void OnInitActionHandler(std::function<void()> action) { onCompletedItem = std::move(action); }
    virtual void OnCompleted();

  protected:
    void CompleteShared();
};

class PopupBoosterAdsItem : public PopupBoosterAds {
  public:
    void OnCompleted() override;
};

class PopupBoosterAdsMoney : public PopupBoosterAds {
  public:
    static constexpr int kCashIcons = 4;
    engine::Ref<engine::Text> txtValue;
    int bonusValue = 0;

    // The attribution setting of a cash booster's name.
    static std::string AttributionSetting(const std::string& nameBooster);

    void InitializePopup(const std::any& data) override;
    void OnCompleted() override;
};

class PopupBoosterVIP : public PopupBoosterAds {
  public:
    static constexpr const char* kAttributionSetting = "attribution.booster_vip";
    engine::Ref<engine::Text> txtValue;
    void InitializePopup(const std::any& data) override;
    void OnCompleted() override;
};

class PopupBoosterEgg : public PopupBoosterAds {};
