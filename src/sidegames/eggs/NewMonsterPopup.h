#pragma once
// The dialog after a hatching: a panel for a new monster or for one already owned, and a
// small gem reward, doubled for a rewarded ad. However it closes, the hatching ends.
#include <any>
#include <vector>

#include "core/ui/BasePopup.h"
#include "core/ui/UIButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class TweenAnimation;
}

class NewMonsterPopup : public UI::Presenter::Base::BasePopup {
  public:
    static constexpr const char* kAdPlacement = "Gem reward duplicate monster";
    static constexpr const char* kAdParameter = "Ads_Duplicate_Monster";

    engine::Ref<engine::GameObject> newMonsterObj;
    engine::Ref<engine::GameObject> existingMonsterObj;
    engine::Ref<UIButton> getGemRewardButton;
    engine::Ref<UIButton> getGemAdsButton;
    engine::Ref<UIButton> noThanksButton;
    int gemAmount = 3;
    std::vector<engine::Ref<engine::TweenAnimation>> animations;

    void Start() override;
    void InitializePopup(const std::any& data) override;
    void HidePopup(UiResultAction endHide, bool isActive) override;

  private:
    void Grant(int multiple, UIButton* from);
};
