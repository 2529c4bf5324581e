/*
 * InitializePopup works out the cash for one showing and marks it as pending. Both the gem and the
 * ad route end in DoubleReward, which doubles the amount and closes the dialog. HidePopup is the
 * single place that pays, so a plain close and a doubled one follow the same path.
 */
#include "screens/offline/OfflineEarningPopup.h"

#include <algorithm>
#include <cmath>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/DateTime.h"
#include "core/save/GameDataController.h"
#include "core/services/MaxAdsManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "screens/hud/RewardFactory.h"

engine::SpritePtr IconDataslate::GetIcon(const std::string& id) const {
    const auto found = iconDict.find(id);
    if (found == iconDict.end()) {
        engine::log::Error("Can not find icon {}", id);
        return nullptr;
    }
    return engine::Resources::Load<engine::Sprite>(found->second);
}

double OfflineEarningPopup::MinutesAway(long long exitTicks, long long nowTicks) {
    // A stored time before year 1 is none the game wrote (and would overflow the difference).
    if (exitTicks < 0 || exitTicks >= nowTicks) return 0;
    return TimeSpan{nowTicks - exitTicks}.TotalMinutes();
}

int OfflineEarningPopup::CashRewardFor(double minutesAway, int maxTimeEarning, int totalIncome) {
    constexpr int kRounding = 10;
    constexpr int kFloor = 10;
    // Leaves before the division and the clamp, which both need a positive cap.
    if (maxTimeEarning <= 0) return kFloor;
    const double minutes = std::clamp(minutesAway, 0.0, static_cast<double>(maxTimeEarning));
    // With 90 minutes away, a cap of 120 and an income of 1010, the share is 757.5, cut to 757,
    // then to 750, and 760 is paid. No time away still pays 10.
    const auto earned = static_cast<long long>(minutes / maxTimeEarning * std::max(totalIncome, 0));
    return static_cast<int>(earned / kRounding * kRounding + kFloor);
}

void OfflineEarningPopup::Start() {
    if (adsButton) adsButton->SetUpEvent([this] { OnClickAdsHandle(); }, true);
    if (gemButton)
        gemButton->Setup(
            kDoubleGemCost, [this] { OnClickGemHandle(); },
            [] {
                auto* save = SingletonSceneScript<GameDataController>::Instance();
                return save && save->GemLocalData()->CheckCurrency(kDoubleGemCost);
            });
}

void OfflineEarningPopup::InitializePopup(const std::any& /*data*/) {
    // Both flags start afresh, so each showing can be doubled and paid once.
    doubled = false;
    rewardPending = true;
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    auto* tables = SingletonSceneScript<DataConfigLoader>::Instance();
    if (!save || !tables) return;
    const std::shared_ptr<OfflineEarningConfig> config = tables->OfflineEarningConfig()->GetDefaultConfig();
    const double minutes = MinutesAway(save->OfflineEarning()->GetData(), DateTime::Now().ticks);
    // Without a config the cap is 0, which yields the minimum reward of 10.
    cashReward = CashRewardFor(minutes, config ? config->maxTimeEarning : 0, save->TotalIncome());
    if (cashAmount) cashAmount->text = "+" + std::to_string(cashReward);
    if (cashIcon) cashIcon->sprite = iconDataslate.GetIcon(kCashIconId);
}

void OfflineEarningPopup::OnClickGemHandle() {
    // Tested before the charge, so a further click after doubling costs no gems.
    if (doubled) return;
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    if (!save || !save->GemLocalData()->CheckCurrency(kDoubleGemCost)) return;
    save->GemLocalData()->AddCurrencyAndNotify(-kDoubleGemCost);
    DoubleReward();
}

void OfflineEarningPopup::OnClickAdsHandle() {
    if (doubled) return;
    MaxAdsManager* ads = SingletonSceneScript<MaxAdsManager>::Instance();
    if (!ads) return;
    // The ad may finish after the dialog is gone, so the callback holds a reference it can test
    // instead of a bare `this`.
    engine::Ref<OfflineEarningPopup> self(this);
    ads->OnShowRewardAds(
        [self] {
            if (self) self->DoubleReward();
        },
        nullptr, kAdPlacement);
}

void OfflineEarningPopup::DoubleReward() {
    // Tested again because an ad's callback can arrive after gems have already doubled the reward.
    if (doubled) return;
    doubled = true;
    cashReward *= 2;
    if (cashAmount) cashAmount->text = "+" + std::to_string(cashReward);
    // Closing pays `cashReward`, so the doubling has to come first.
    HidePopup(nullptr, false);
}

void OfflineEarningPopup::HidePopup(UiResultAction endHide, bool isActive) {
    BasePopup::HidePopup(std::move(endHide), isActive);
    if (!rewardPending) return;
    // Cleared before paying, so another close of the same showing runs the base close but pays
    // nothing.
    rewardPending = false;
    if (auto* save = SingletonSceneScript<GameDataController>::Instance())
        save->OfflineEarning()->SetOfflineEarning();
    std::unique_ptr<IReward> cash = RewardFactory::GetReward(RewardType::Cash);
    cash->Reward(cashReward);
    const engine::Vec3 from = gemButton ? gemButton->transform().position() : engine::Vec3(0);
    cash->ShowEffect(kRewardIcons, from);
}
