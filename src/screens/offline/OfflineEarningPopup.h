#pragma once
// The welcome-back dialog: the cash the inn earned while the game was closed, from the last
// exit time and the inn's income figure. The player may double it once, for 3 gems or a
// rewarded ad; the cash is paid when the dialog closes, once per showing, and closing also
// stores the current time as the new exit time.
//
// The time away is measured on the wall clock (real time); an exit time later than now (a
// clock set back) counts as no time away.
#include <any>
#include <map>
#include <string>

#include "core/ui/BasePopup.h"
#include "core/ui/GemButton.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Named sprites of a dialog, by id (the offline dialog's cash picture is "Map_01").
struct IconDataslate {
    std::map<std::string, std::string> iconDict;  // id to sprite path
    // The sprite of `id`; null, with a logged error, for an id it does not hold.
    engine::SpritePtr GetIcon(const std::string& id) const;
};

class OfflineEarningPopup : public UI::Presenter::Base::BasePopup {
  public:
    static constexpr int kDoubleGemCost = 3;
    static constexpr int kRewardIcons = 30;
    static constexpr const char* kAdPlacement = "rewardAds_ItemBooster";
    static constexpr const char* kCashIconId = "Map_01";

    engine::Ref<GemButton> gemButton;
    engine::Ref<UIButton> adsButton;
    engine::Ref<engine::Text> cashAmount;
    engine::Ref<engine::Image> cashIcon;
    IconDataslate iconDataslate;
    int cashReward = 0;

    // Minutes from the exit to now, 0 when the exit lies in the future.
    static double MinutesAway(long long exitTicks, long long nowTicks);
    // The share of the income for the (capped) time away, rounded down to tens, plus 10.
    static int CashRewardFor(double minutesAway, int maxTimeEarning, int totalIncome);

    void Start() override;
    void InitializePopup(const std::any& data) override;
    void HidePopup(UiResultAction endHide, bool isActive) override;

    void OnClickGemHandle();
    void OnClickAdsHandle();
    void DoubleReward();
    bool IsDoubled() const { return doubled; }

  private:
    bool doubled = false;
    bool rewardPending = false;  // set by a showing, cleared by the payment
};
