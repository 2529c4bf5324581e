#pragma once
// The new-guest dialog of a completed picture, its flash effect, and the presenter that
// shows the new guest walking in the inn under the highlight camera. Claiming adds the
// guest kind to the inn's guests, pays the collection's reward and marks it completed.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/BasePopup.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
class TweenAnimation;
}  // namespace engine
struct PuzzleCollectionConfigData;

class NewCustomerEffect : public engine::Component {
  public:
    std::vector<engine::Ref<engine::TweenAnimation>> animations;
    engine::Ref<engine::Image> effectImage;
    engine::Ref<engine::GameObject> outline;
    float duration = 1;  // real time

    void ShowEffect();
    void HideEffect();
};

class NewCustomerPresenter : public engine::Component {
  public:
    static constexpr float kHighlightSeconds = 2;
    static constexpr float kHighlightFieldOfView = 20;
    static constexpr float kShowSeconds = 2.5f;  // real time

    engine::Ref<engine::GameObject> target;
    std::string customerResourcePath = "Customers/";

    void ShowCustomer(const std::string& customerId);
};

class NewCustomerPopup : public UI::Presenter::Base::BasePopup {
  public:
    static constexpr int kMaxRewardIcons = 50;
    static constexpr float kRewardOffsetX = -100;

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<UIButton> claimButton;
    std::shared_ptr<PuzzleCollectionConfigData> config;
    engine::Vec3 collectionPos{0};
    engine::Ref<NewCustomerEffect> effect;
    engine::Ref<NewCustomerPresenter> newCustomerPresenter;
    // Where the reward icons start when no puzzle button is found: the HUD's object name.
    static constexpr const char* kPuzzleButtonName = "PuzzleButton";

    void InitializePopup(const std::any& data) override;
    void ClaimReward();
};
