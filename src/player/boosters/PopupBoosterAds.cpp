/*
 * Runs the booster offers from opening to payout. InitializePopup takes the row, and the gem and
 * ad paths both end in the virtual OnCompleted, where a subclass adds its own reward or events
 * around CompleteShared. CompleteShared reports the booster, hides the dialog and then runs the
 * callback given through OnInitActionHandler. DataItem is the state they share: while it is null,
 * paying and completing do nothing.
 */
#include "player/boosters/PopupBoosterAds.h"

#include <cctype>
#include <cmath>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/bus/SunvaleQuestKey.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "core/services/MaxAdsManager.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"
#include "screens/hud/RewardFactory.h"

namespace {

GameDataController* Saves() {
    return SingletonSceneScript<GameDataController>::Instance();
}

bool CanPayGems() {
    GameDataController* saves = Saves();
    return saves && saves->GemLocalData()->CheckCurrency(static_cast<float>(PopupBoosterAds::kGemPrice));
}

engine::Platform* LivePlatform() {
    engine::World* world = engine::World::Current();
    return world ? world->GetService<engine::Platform>() : nullptr;
}

void LogWithId(const std::string& event, const std::string& id) {
    if (engine::Platform* platform = LivePlatform()) platform->analytics().LogEvent(event, {{"id", id}});
}

void LogAttribution(const std::string& setting) {
    engine::Platform* platform = LivePlatform();
    if (!platform) return;
    // A setting without a token sends no event, so a booster can go without attribution.
    const std::string token = platform->settings().Get(setting);
    if (!token.empty()) AdjustAnalytics::LogEvent(token);
}

}  // namespace

std::string PopupBoosterAds::IconPath(const std::string& nameBooster) {
    std::string name;
    for (char c : nameBooster)
        if (!std::isspace(static_cast<unsigned char>(c))) name += c;
    return kIconPath + name;
}

int PopupBoosterAds::CashValue(float multiplier, int totalIncome) {
    // The cast drops the fraction first, then nearbyint rounds the tens, with halves to even in
    // the default rounding mode. Multiplier 1.5 with income 430 gives 645, then 64.5, then 64, so
    // 640 is paid; 655 would become 660.
    const auto value = static_cast<long long>(multiplier * static_cast<float>(totalIncome));
    return static_cast<int>(std::nearbyint(static_cast<double>(value) / 10.0)) * 10;
}

void PopupBoosterAds::Start() {
    if (GemButton* gem = btnClickGem.Get())
        gem->Setup(
            kGemPrice, [this] { OnClickGemHandle(); }, CanPayGems);
    if (UIButton* ad = btnClickWatchAds.Get()) ad->SetUpEvent([this] { OnClickWatchAdsHandle(); }, true);
    if (UIButton* trial = btnTrialBooster.Get()) trial->SetUpEvent([this] { OnCompleted(); }, true);
}

void PopupBoosterAds::InitializePopup(const std::any& data) {
    // The pointer form of any_cast gives null for another payload type instead of throwing.
    // DataItem is then cleared too, so a reused dialog cannot sell the row of its previous
    // opening.
    const auto* row = std::any_cast<std::shared_ptr<BoosterRequestConfig>>(&data);
    DataItem = row ? *row : nullptr;
    if (btnClickGem) btnClickGem->gameObject().SetActive(true);
    if (btnClickWatchAds) btnClickWatchAds->gameObject().SetActive(true);
    if (btnTrialBooster) btnTrialBooster->gameObject().SetActive(false);
    if (!DataItem) return;
    if (txtTitle) txtTitle->text = engine::Localization::Translate(DataItem->title);
    // When no sprite is found the icon keeps the picture it had.
    if (auto sprite = engine::Resources::TryLoad<engine::Sprite>(IconPath(DataItem->nameBooster));
        sprite && icon)
        icon->sprite = sprite;
    if (gemText) gemText->text = Utils::GetCurrencyValidString(kGemPrice, CanPayGems());
}

void PopupBoosterAds::OnClickGemHandle() {
    // The gem button pays only when affordable; the offer still checks, since gems may
    // have gone meanwhile.
    if (!DataItem || !CanPayGems()) return;
    // Saves() needs no null test here, because CanPayGems() is true only when there is a save
    // holder.
    Saves()->GemLocalData()->AddCurrencyAndNotify(-kGemPrice);
    OnCompleted();
}

void PopupBoosterAds::OnClickWatchAdsHandle() {
    if (!DataItem) return;
    MaxAdsManager* ads = SingletonSceneScript<MaxAdsManager>::Instance();
    if (!ads) return;
    // The dialog may be gone by the time the ad pays out, so the callback holds a Ref and looks
    // the dialog up again instead of capturing this.
    engine::Ref<PopupBoosterAds> self = this;
    ads->OnShowRewardAds(
        [self] {
            if (PopupBoosterAds* live = self.Get()) live->OnCompleted();
        },
        nullptr, kPlacement);
    // Counts the request for an ad, whether or not it ends in a reward; the completed booster is
    // logged separately in CompleteShared.
    LogWithId(EventAnalytics::IMP_ITEM_BOOSTER + DataItem->nameBooster, DataItem->nameBooster);
}

void PopupBoosterAds::CompleteShared() {
    if (!DataItem) return;
    LogWithId(EventAnalytics::ITEM_BOOSTER + DataItem->nameBooster, DataItem->nameBooster);
    if (GameDataController* saves = Saves()) saves->DailyQuestLocalData()->AddBoosterTrial(DataItem->type);
    HidePopup(nullptr, false);
    // The callback is moved out and cleared before it runs. A second completion therefore cannot
    // call the same pick-up again, and a callback that sets a new action does not have it wiped
    // afterwards.
    std::function<void()> done = std::move(onCompletedItem);
    onCompletedItem = nullptr;
    if (done) done();
}

void PopupBoosterAds::OnCompleted() {
    CompleteShared();
}

void PopupBoosterAdsItem::OnCompleted() {
    if (!DataItem) return;
    // The row is announced before CompleteShared, so listeners of BOOSTER_ITEM run before the
    // pick-up's callback.
    Observer::Instance().Notify(ObserverKey::BOOSTER_ITEM, DataItem);
    Observer::Instance().Notify(SunvaleQuestKey::Q_12, 1);
    CompleteShared();
}

std::string PopupBoosterAdsMoney::AttributionSetting(const std::string& nameBooster) {
    std::string key = "attribution.booster_";
    for (char c : nameBooster)
        key += std::isspace(static_cast<unsigned char>(c))
                   ? '_'
                   : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "Big Cash" gives "attribution.booster_big_cash". Each whitespace character becomes its own
    // underscore, so two spaces give two, and renaming a booster changes the setting it needs.
    return key;
}

void PopupBoosterAdsMoney::InitializePopup(const std::any& data) {
    PopupBoosterAds::InitializePopup(data);
    GameDataController* saves = Saves();
    // The amount is fixed when the dialog opens, and OnCompleted pays this stored value. The
    // player gets what was shown even if the income changes meanwhile.
    bonusValue = DataItem && saves ? CashValue(DataItem->incomeMultiply, saves->TotalIncome()) : 0;
    if (txtValue) txtValue->text = "+" + std::to_string(bonusValue);
}

void PopupBoosterAdsMoney::OnCompleted() {
    if (!DataItem) return;
    // Row, amount and start position are copied before CompleteShared, since hiding the dialog and
    // running the callback may change its fields. The payout below uses only these copies.
    const std::shared_ptr<BoosterRequestConfig> row = DataItem;
    const int amount = bonusValue;
    // The icons leave from the middle of the dialog, where the (hidden) trial button sits.
    const engine::Vec3 from =
        btnTrialBooster ? btnTrialBooster->transform().position() : transform().position();
    CompleteShared();
    std::unique_ptr<IReward> cash = RewardFactory::GetReward(RewardType::Cash);
    cash->Reward(amount);
    cash->ShowEffect(kCashIcons, from);
    Observer::Instance().Notify(SunvaleQuestKey::Q_11, 1);
    LogAttribution(AttributionSetting(row->nameBooster));
}

void PopupBoosterVIP::InitializePopup(const std::any& data) {
    PopupBoosterAds::InitializePopup(data);
    // Must follow the base call, which writes the row's own title into the same text.
    if (txtTitle) txtTitle->text = engine::Localization::Translate("VIP Customer");
}

void PopupBoosterVIP::OnCompleted() {
    if (!DataItem) return;
    if (engine::Platform* platform = LivePlatform())
        platform->analytics().LogEvent(EventAnalytics::UNLOCK_VIP_CUSTOMER, {{"booster_id", "VipCustomer"}});
    LogAttribution(kAttributionSetting);
    Observer::Instance().Notify(SunvaleQuestKey::Q_10, 1);
    CompleteShared();
}
