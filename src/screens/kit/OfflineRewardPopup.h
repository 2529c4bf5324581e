#pragma once
// The earlier offline reward's dialog: the money earned while away and how long that was.
// Watching the ad doubles what it would collect and closes it; nothing pays it out.
#include "core/ui/BasePopup.h"
#include "engine/ui/Text.h"
#include "screens/kit/OfflineReward.h"

namespace Base::Feature_Game::Offline {

class OfflineRewardPopup : public UI::Presenter::Base::BasePopup {
  public:
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<UIButton> adsRewardButton;

    // `data` holds an OfflineRewardData.
    void InitializePopup(const std::any& data) override;
    void OnAdsResult();
    float MoneyCollect() const { return _moneyCollect; }

  private:
    float _moneyCollect = 0;
    OfflineRewardData currentRewardData;
};

}  // namespace Base::Feature_Game::Offline
