#pragma once
// The ability dialog: a card for every row of the ability table and the next step on
// offer, bought with ability tokens strictly in order. Buying fills the step's card, saves
// the step (which changes the player's speed, bag and radii), takes the tokens and offers
// the next step; too few tokens open the token offer with the shortfall. Once the last step
// has been bought the dialog says so and sells nothing.
//
// It also leads to the skin dialog and hosts the tutorial step UpgradeAbility, whose hand
// appears 0.8 s of real time after the dialog opens.
//
// Each bought step from 2 to 13 reports one attribution token: the setting
// "attribution.ability_<n>" (n = 1..12 in buying order; the program's defaults hold
// them). Later steps report none.
#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "core/bus/Observer.h"
#include "core/data/ProgressionReaders.h"
#include "core/ui/BasePopup.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Blueprint.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/screens/AbilityItemController.h"

class PlayerAbilityPopup : public UI::Presenter::Base::BasePopup {
  public:
    static constexpr float kTutorialDelaySeconds = 0.8f;  // real time
    static constexpr float kScrollPerStep = 0.01f;
    static constexpr int kFirstOfferedStep = 2;
    // The offered step whose purchase reports the first token is kFirstTokenStep - 1.
    static constexpr int kFirstTokenStep = 3;
    static constexpr int kEventCount = 12;
    static constexpr const char* kAllLearnedTerm = "ability/alllearned";

    // Card templates, copied under `container`.
    const engine::Blueprint* smallAbilityController = nullptr;
    const engine::Blueprint* bigAbilityController = nullptr;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> abilityCoinText;
    engine::Ref<UIButton> upgrade;
    engine::Ref<UIButton> skinPopupButton;
    engine::Ref<engine::ScrollRect> scrollbar;
    std::map<int, engine::Ref<AbilityItemController>> abilities;
    std::shared_ptr<PlayerAbilityConfig> currenAbilityConfig;

    // The step to offer after `unlocked`: never below kFirstOfferedStep.
    static int OfferedStep(int unlocked);
    // The index of the attribution token a purchase reports, by the step offered after
    // it; -1 when it reports none.
    static int EventIndexFor(int newlyOfferedStep);
    // The token of index `index`: its setting, empty when unset.
    static std::string EventToken(int index);

    void Start() override;
    void OnDestroy() override;
    void InitializePopup(const std::any& data) override;
    void HidePopup(UiResultAction endHide, bool isActive) override;

    void InitialCurrentAbility();
    void ShowAllAbilities();
    void ShowTutorial();
    void UpgradeAbility();
    void OpenSkin();
    void ChangeAbilityCoin(const Observer::Payload& payload);

  private:
    void SetScroll(float value);
    bool subscribed = false;
};
