/*
 * Totals the rewards of the levels it covers, grants them on opening and offers the same totals
 * once more. InitializePopup picks the levels, loads their rows and sums them; Reward, the badges
 * and the texts all work from that result. The gem and ad paths both end in a second Reward and
 * HidePopup, and share two flags: `doubled` allows one second grant per showing, and `closing`
 * shuts out both paths once the dialog is on its way out.
 */
#include "screens/levelup/PlayerLevelUpPopup.h"

#include <algorithm>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/CalcUtils.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "core/save/PlayerLevelEvents.h"
#include "core/services/Analytics.h"
#include "core/services/MaxAdsManager.h"
#include "core/services/SoundController.h"
#include "engine/device/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/money/MoneyManager.h"

namespace {

// Can be null, so callers test the result before using it.
GameDataController* Saves() {
    return SingletonSceneScript<GameDataController>::TryInstance();
}

}  // namespace

// Slot 0 names level 3 and slot 6 level 9; OnAdsReward indexes with the same offset.
PlayerLevelUpPopup::PlayerLevelUpPopup() {
    for (int i = 0; i < kEventCount; ++i)
        events[static_cast<size_t>(i)] =
            "attribution.double_level_up_" + std::to_string(kFirstEventLevel + i);
}

// Levels without a configuration row are left out and add nothing to the totals.
std::vector<std::shared_ptr<PlayerLevelConfig>> PlayerLevelUpPopup::RowsToReward() const {
    std::vector<std::shared_ptr<PlayerLevelConfig>> found;
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
    if (!config) return found;
    for (int level : rewardedLevels)
        if (auto row = config->PlayerLevelConfigReader()->GetPlayerLevelConfig(level)) found.push_back(row);
    return found;
}

void PlayerLevelUpPopup::InitializePopup(const std::any& /*data*/) {
    // Both flags are cleared here so that the same dialog object can be opened again.
    doubled = false;
    closing = false;
    GameDataController* saves = Saves();
    PlayerLevelLocalData* levels = saves ? saves->PlayerLevelLocalData() : nullptr;
    playerLevelConfig = levels ? levels->GetCurrentLevelConfig() : nullptr;
    // Opened without a level-up waiting (from a menu): the current level, once.
    rewardedLevels = PlayerLevelEvents::TakeOwedLevels();
    if (rewardedLevels.empty() && playerLevelConfig) rewardedLevels.push_back(playerLevelConfig->level);
    // Needs the final level list, and must come before the sums and SetupNewContent, which read
    // the rows.
    rows = RowsToReward();
    tokenReward = 0;
    cashReward = 0;
    // Two rows of 2 tokens and 100 cash, and 3 tokens and 150 cash, give 5 and 250.
    for (const auto& row : rows) {
        tokenReward += row->tokenReward;
        cashReward += row->cashReward;
    }

    const int level = levels ? levels->GetCurrentLevel() : 1;
    const int gems = playerLevelConfig ? playerLevelConfig->gemCondition : 0;
    if (levelText) levelText->text = std::to_string(level);
    if (tokenRewardText) tokenRewardText->text = std::to_string(tokenReward);
    if (cashRewardText) cashRewardText->text = CalcUtils::FormatNumber(cashReward);
    if (gemConditionText) gemConditionText->text = Utils::GetCurrencyValidString(gems, CheckGemCondition());
    // Granted without waiting for a button, so closing the dialog by any route keeps this first
    // reward. The totals must be complete by now.
    Reward(1);
    SetupNewContent();
    SetupButton();
    if (SoundController* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlaySound(SoundIDEnum::ID_17);
    ShowAnimation();
    if (saves && saves->MonsterLocalData()) saves->MonsterLocalData()->ResetBossLevel();
}

void PlayerLevelUpPopup::Reward(int multiplies) {
    GameDataController* saves = Saves();
    if (!saves) return;
    // A missing currency store is skipped without holding back the other one.
    if (saves->AbilityCoinLocalData()) saves->AbilityCoinLocalData()->AddCurrency(multiplies * tokenReward);
    if (saves->MoneyLocalData()) saves->MoneyLocalData()->AddCurrency(multiplies * cashReward);
}

void PlayerLevelUpPopup::SetupNewContent() {
    if (!container) return;
    std::array<bool, kNewContentCount> flags{};
    // A badge lights when at least one of the rewarded levels brings its content, not just the
    // newest.
    for (const auto& row : rows) {
        flags[0] = flags[0] || row->hasNewVehicle;
        flags[1] = flags[1] || row->hasNewDesign;
        flags[2] = flags[2] || row->hasMoreSpace;
        flags[3] = flags[3] || row->hasNewClub;
        flags[4] = flags[4] || row->hasNewSkin;
    }
    engine::Transform& list = container->transform();
    // Copes with a container of fewer than five children, and leaves children beyond the fifth as
    // they are.
    const int count = std::min(kNewContentCount, static_cast<int>(list.childCount()));
    for (int i = 0; i < count; ++i) list.GetChild(i)->gameObject().SetActive(flags[static_cast<size_t>(i)]);
}

void PlayerLevelUpPopup::SetupButton() {
    const int gems = playerLevelConfig ? playerLevelConfig->gemCondition : 0;
    if (usingGemButton)
        usingGemButton->Setup(
            gems, [this] { OnUsingGemButton(); }, [this] { return CheckGemCondition(); });
    if (usingAdsButton) usingAdsButton->SetUpEvent([this] { OnClickAdsButton(); }, true);
    if (noThankButton) {
        noThankButton->gameObject().SetActive(false);
        // A timer left from an earlier opening could otherwise reveal the button too soon.
        CancelTimer(noThanksTimer);
        // The timer holds the button's own reference and tests it when it fires, so it does not
        // touch the dialog.
        engine::Ref<UIButton> button = noThankButton;
        noThanksTimer = DelayedCall(kNoThanksDelaySeconds, [button] {
            if (button) button->gameObject().SetActive(true);
        });
    }
}

bool PlayerLevelUpPopup::CheckGemCondition() const {
    GameDataController* saves = Saves();
    const int gems = playerLevelConfig ? playerLevelConfig->gemCondition : 0;
    return saves && saves->GemLocalData() && saves->GemLocalData()->CheckCurrency(gems);
}

void PlayerLevelUpPopup::OnUsingGemButton() {
    // The balance is tested again at the tap, since it may have changed after the button was set
    // up.
    if (doubled || closing || !CheckGemCondition()) return;
    doubled = true;
    // The successful check above has shown that the save data and its gem store exist, so neither
    // is tested again.
    Saves()->GemLocalData()->AddCurrencyAndNotify(-(playerLevelConfig ? playerLevelConfig->gemCondition : 0));
    Reward(1);
    HidePopup(nullptr, false);
}

void PlayerLevelUpPopup::OnClickAdsButton() {
    if (doubled || closing) return;
    MaxAdsManager* ads = SingletonSceneScript<MaxAdsManager>::TryInstance();
    if (!ads) return;
    // The ad can outlast the dialog, so the callback goes through a reference it can test instead
    // of a bare pointer.
    engine::Ref<PlayerLevelUpPopup> self(this);
    ads->OnShowRewardAds(
        [self] {
            if (self) self->OnAdsReward();
        },
        nullptr, kAdPlacement);
    // Logged when the ad is requested; the event for an earned reward is in OnAdsReward.
    FireBaseAnalytics::LogEventParams("imp_double_player_level_up_reward",
                                      {{"id", std::string(kAdAnalyticsId)}});
}

void PlayerLevelUpPopup::OnAdsReward() {
    // An ad that ends after the dialog closed (or after the gems paid) grants nothing more.
    if (doubled || closing) return;
    // Set before the grant, so a repeated callback or a gem tap cannot pay again.
    doubled = true;
    Reward(1);
    GameDataController* saves = Saves();
    std::shared_ptr<PlayerLevelConfig> next =
        saves ? saves->PlayerLevelLocalData()->GetNextLevelConfig() : nullptr;
    HidePopup(nullptr, false);
    FireBaseAnalytics::LogEventParams("ads_double_player_level_up_reward",
                                      {{"id", std::string(kAdAnalyticsId)}});
    // Without a next level this is 0, which falls outside the range and sends no event. A next
    // level of 5 reads slot 2.
    const int level = next ? next->level : 0;
    if (level >= kFirstEventLevel && level < kFirstEventLevel + kEventCount) {
        engine::Platform* platform = engine::World::Current()->GetService<engine::Platform>();
        if (platform)
            AdjustAnalytics::LogEvent(
                platform->settings().Get(events[static_cast<size_t>(level - kFirstEventLevel)]));
    }
}

void PlayerLevelUpPopup::HidePopup(UiResultAction endHide, bool isActive) {
    // A second close while the dialog rewinds changes nothing.
    if (closing) return;
    // Set before the base class starts closing, so calls that arrive from then on are turned away
    // by the test above and the icons fly once.
    closing = true;
    // Keeps the no-thanks button from appearing while the dialog closes.
    CancelTimer(noThanksTimer);
    AnimationBasePopup::HidePopup(std::move(endHide), isActive);
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string(kClassName));
    // Fixed icon counts for show, independent of the amounts; Reward has already added the
    // currency.
    if (MoneyManager* money = SingletonSceneScript<MoneyManager>::TryInstance()) {
        money->CreateToken(kTokenIcons, engine::Vec3(0));
        money->CreateCash(kCashIcons, engine::Vec3(0));
    }
}
