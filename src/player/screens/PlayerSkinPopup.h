#pragma once
// The skin dialog: a card for every row of the skin table, the chosen skin turning on
// the preview stage, and one action for it: buy (its gem price) while locked, wear while
// owned, or the worn mark. Buying unlocks and wears the skin; wearing saves the choice,
// which changes the player's body. It always opens on the first skin, and leads to the
// ability dialog.
#include <memory>
#include <vector>

#include "core/data/ProgressionReaders.h"
#include "core/ui/BasePopup.h"
#include "core/ui/GemButton.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Blueprint.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "player/screens/SkinItemController.h"
#include "player/screens/SkinPreviewController.h"

class PlayerSkinPopup : public UI::Presenter::Base::BasePopup {
  public:
    static constexpr float kCardDelayStep = 0.1f;

    engine::Ref<engine::GameObject> skinInformationObj;
    engine::Ref<engine::GameObject> skinBonusObj;
    engine::Ref<engine::Text> bonusPercentText;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<GemButton> buyButton;
    engine::Ref<UIButton> selectButton;
    engine::Ref<UIButton> abilityButton;
    engine::Ref<engine::GameObject> lockSkinObj;
    const engine::Blueprint* skinItemBlueprint = nullptr;
    engine::Ref<engine::GameObject> container;
    std::vector<engine::Ref<SkinItemController>> skinItemControllers;
    engine::Ref<engine::RawImage> previewImage;
    engine::Ref<SkinPreviewController> skinPreviewController;
    std::shared_ptr<SkinConfig> currentSkinConfig;
    std::vector<std::shared_ptr<SkinConfig>> allConfigs;
    std::vector<engine::Ref<engine::TweenAnimation>> animations;

    void Start() override;
    void InitializePopup(const std::any& data) override;
    void ChooseSkin(std::shared_ptr<SkinConfig> row);
    void SelectedSkin();
    void BuySkin();
    bool CheckGemCondition() const;
    void OpenAbility();
    void ChangeSkinItem();
    void ChangeButtonStatus(bool isBuy, bool isSelectable, bool isSelected);

  private:
    SkinPreviewController* Preview();
};
