#pragma once
// The battle's screen: the fight button that starts the exchange of attacks, the skill bar
// the player's taps fill, and the skill button offered once the bar is full. Its tweens
// replay each time the screen opens.
#include <vector>

#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "sidegames/battle/SkillProgressPresenter.h"

class MonsterBattleUI : public engine::Component {
  public:
    static constexpr float kFullCharge = 100;

    std::vector<engine::Ref<engine::TweenAnimation>> animations;
    engine::Ref<engine::GameObject> battleUI;
    engine::Ref<TapToChargeSkill> skillProgress;
    engine::Ref<engine::GameObject> skillButton;
    engine::Ref<UIButton> fightButton;

    void Start() override;
    void ShowUI();
    void HideUI();
    // The bar from empty, the skill button hidden.
    void ShowSkillProgress();
    void HideSkillProgress();
    void ShowSkillButton();
    // For a skill button bound in the scene: charges and passes the tutorial's battle step.
    void OnClickSkill();
};
