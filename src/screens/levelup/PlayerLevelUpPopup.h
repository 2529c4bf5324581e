#pragma once
// The level-up dialog: the level just reached, its ability tokens and cash (granted the
// moment the dialog shows), badges for what the level brings, and an offer to take the
// same reward a second time for gems or for a rewarded ad, either of which closes it. The
// no-thanks button appears 3 s (real time) after the dialog opens and only closes it.
// Closing announces CLOSE_POPUP "PlayerLevelUpPopup" and flies tokens and cash to the HUD.
//
// When the level rose more than once before the dialog could show, it shows the newest
// level and grants the reward of every level reached since the last dialog, each once;
// the amounts shown are that sum, and the second grant doubles it.
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/data/ProgressionReaders.h"
#include "core/ui/AnimationBasePopup.h"
#include "core/ui/GemButton.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Ref.h"
#include "engine/time/Timers.h"
#include "engine/ui/Text.h"

class PlayerLevelUpPopup : public UI::Presenter::Base::AnimationBasePopup {
  public:
    static constexpr const char* kClassName = "PlayerLevelUpPopup";
    static constexpr const char* kAdPlacement = "Ads_LevelUp";
    static constexpr const char* kAdAnalyticsId = "Player_Level_Up";
    static constexpr float kNoThanksDelaySeconds = 3;  // real time
    static constexpr int kTokenIcons = 3;
    static constexpr int kCashIcons = 6;
    // The badges under `container`, in order.
    static constexpr int kNewContentCount = 5;  // vehicle, design, space, club, skin
    // Levels with an attribution event for the doubled reward: 3 to 9.
    static constexpr int kFirstEventLevel = 3;
    static constexpr int kEventCount = 7;

    PlayerLevelUpPopup();

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> tokenRewardText;
    engine::Ref<engine::Text> cashRewardText;
    engine::Ref<engine::Text> gemConditionText;
    engine::Ref<GemButton> usingGemButton;
    engine::Ref<UIButton> usingAdsButton;
    engine::Ref<UIButton> noThankButton;
    engine::Ref<engine::GameObject> container;
    std::shared_ptr<PlayerLevelConfig> playerLevelConfig;
    // The settings naming the attribution token of each level from 3 to 9.
    std::array<std::string, kEventCount> events;

    void InitializePopup(const std::any& data) override;
    void HidePopup(UiResultAction endHide, bool isActive) override;

    // Grants `multiplies` times the shown tokens and cash.
    void Reward(int multiplies);
    void SetupNewContent();
    void SetupButton();
    bool CheckGemCondition() const;
    void OnUsingGemButton();
    void OnClickAdsButton();
    void OnAdsReward();

    // What this showing grants once: the sums over the levels it rewards.
    int TokenReward() const { return tokenReward; }
    int CashReward() const { return cashReward; }
    const std::vector<int>& RewardedLevels() const { return rewardedLevels; }
    bool IsDoubled() const { return doubled; }

  private:
    // The rows of the levels this showing rewards: every owed level, or the current one.
    std::vector<std::shared_ptr<PlayerLevelConfig>> RowsToReward() const;

    std::vector<int> rewardedLevels;
    std::vector<std::shared_ptr<PlayerLevelConfig>> rows;
    int tokenReward = 0;
    int cashReward = 0;
    bool doubled = false;
    bool closing = false;
    engine::TimerHandle noThanksTimer;
};
