/*
 * Binds a press to the start of the player's charge, then hides the button so that one full bar
 * gives one charge.
 */
#include "sidegames/battle/SkillButton.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/base/Log.h"
#include "sidegames/battle/MonsterBattleController.h"

void SkillButton::Start() {
    noClickLock = true;
    SetUpEvent([this] { OnClickSkill(); }, true);
}

void SkillButton::OnClickSkill() {
    engine::log::Info("Cast Skill");
    if (auto* battle = SingletonSceneScript<MonsterBattleController>::TryInstance())
        battle->PlayerChargeSkill();
    gameObject().SetActive(false);
}
