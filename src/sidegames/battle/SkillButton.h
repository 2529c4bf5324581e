#pragma once
// The battle's skill button: offered when the skill bar is full; a press starts the
// player's charge and hides the button. It has no click lock, since the tutorial may
// freeze time while it waits for the press.
#include "core/ui/UIButton.h"
#include "engine/scene/Ref.h"
#include "world/states/Characters.h"
#include "world/states/ObjectState.h"

class SkillButton : public UIButton {
  public:
    engine::Ref<Characters> character, enemy;  // held for the scene
    ObjectState state = ObjectState::Skill_1;

    void Start() override;
    virtual void OnClickSkill();
};

class MonsterSkillButton : public SkillButton {};
