/*
 * Shows and hides the parts of the battle screen and passes button presses on to the battle
 * controller. The screen opens with the skill bar and skill button hidden, and pressing fight
 * removes that button and starts the exchange. Parts whose Ref is empty are skipped, so one
 * missing part does not stop the rest.
 */
#include "sidegames/battle/MonsterBattleUI.h"

#include "core/bus/SingletonSceneScript.h"
#include "screens/tutorial/TutorialController.h"
#include "sidegames/battle/MonsterBattleController.h"

void MonsterBattleUI::Start() {
    if (UIButton* fight = fightButton.Get())
        fight->SetUpEvent(
            [this] {
                auto* battle = SingletonSceneScript<MonsterBattleController>::TryInstance();
                // While hasTutorial is set the press is dropped before the button hides, so it can
                // be pressed again later.
                if (!battle || battle->hasTutorial) return;
                if (UIButton* button = fightButton.Get()) button->gameObject().SetActive(false);
                battle->StartBattle();
            },
            true);
}

void MonsterBattleUI::ShowUI() {
    if (engine::GameObject* root = battleUI.Get()) root->SetActive(true);
    if (TapToChargeSkill* bar = skillProgress.Get()) bar->gameObject().SetActive(false);
    if (engine::GameObject* button = skillButton.Get()) button->SetActive(false);
    for (const engine::Ref<engine::TweenAnimation>& animation : animations)
        if (engine::TweenAnimation* live = animation.Get()) live->Restart();
}

void MonsterBattleUI::HideUI() {
    if (engine::GameObject* root = battleUI.Get()) root->SetActive(false);
    // The fight button hides itself when pressed and ShowUI does not bring it back, so without
    // this line the next battle would open without it.
    if (UIButton* fight = fightButton.Get()) fight->gameObject().SetActive(true);
}

void MonsterBattleUI::ShowSkillProgress() {
    if (TapToChargeSkill* bar = skillProgress.Get()) {
        bar->gameObject().SetActive(true);
        // Starts a fresh filling from 0; at the default tapCharge of 1, taps alone need 100 to
        // fill it.
        bar->Initialize(kFullCharge, 0, 0);
    }
    if (engine::GameObject* button = skillButton.Get()) button->SetActive(false);
}

void MonsterBattleUI::HideSkillProgress() {
    if (TapToChargeSkill* bar = skillProgress.Get()) bar->gameObject().SetActive(false);
}

void MonsterBattleUI::ShowSkillButton() {
    if (engine::GameObject* button = skillButton.Get()) button->SetActive(true);
}

void MonsterBattleUI::OnClickSkill() {
    if (auto* battle = SingletonSceneScript<MonsterBattleController>::TryInstance())
        battle->PlayerChargeSkill();
    if (engine::GameObject* button = skillButton.Get()) button->SetActive(false);
    if (auto* tutorial = SingletonSceneScript<TutorialController>::TryInstance())
        tutorial->PassTutorial(TutorialIndexEnum::Battle);
}
