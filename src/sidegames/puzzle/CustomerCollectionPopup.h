#pragma once
// The collection dialog: one card per puzzle collection, in table order. A completed
// card shows its capture mark, the current one its "new" mark and opens the jigsaw, the
// others are locked. Shown after a new guest was presented, the current card unlocks
// with a swing and a sparkle.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/BasePopup.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
struct PuzzleCollectionConfigData;
struct CustomerConfigData;

class CustomerCollectionItem : public engine::Component {
  public:
    static constexpr float kTutorialDelay = 3;  // real time
    static constexpr float kUnlockSeconds = 3;  // real time
    static constexpr const char* kTutorialCollection = "Collection_2";

    engine::Ref<engine::Image> icon;
    engine::Ref<UIButton> itemButton;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> bonusText;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> captureObj;
    engine::Ref<engine::GameObject> newObj;
    engine::Ref<engine::GameObject> tutorialObj;
    std::string id;
    engine::Ref<engine::GameObject> newParticleImage;
    float duration = 1;
    engine::Ease typeEffect = engine::Ease::OutBack;
    std::shared_ptr<PuzzleCollectionConfigData> config;
    std::shared_ptr<CustomerConfigData> configData;
    std::function<void()> openPopup;

    void Setup(const std::string& collectionId, std::function<void()> open, bool hasEffect);
    void UICanChanged(bool hasEffect);
    void SyncData(bool hasEffect) { UICanChanged(hasEffect); }

  private:
    void LockItem();
    void UnlockedItem();
    void UnlockEffect();
    static void Show(const engine::Ref<engine::GameObject>& object, bool on);
};

class CustomerCollectionPopup : public UI::Presenter::Base::BasePopup {
  public:
    const engine::Blueprint* CustomerItem = nullptr;
    engine::Ref<engine::GameObject> collectionContainer;
    std::vector<engine::Ref<CustomerCollectionItem>> items;
    engine::Ref<UIButton> puzzleButton;

    void Start() override;
    void InitializePopup(const std::any& data) override;
    void OpenPuzzlePopup();
};
