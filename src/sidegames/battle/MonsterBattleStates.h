#pragma once
// The five battle states of a fighter. Attack deals the fighter's attack at each "attack"
// event of its clip, and for the player speeds the clip up while taps keep coming. Charge
// (the player's) grows the fighter with each tap for its focus time, then the battle
// casts the skill. The skill fires its projectiles, each a full hit, and resumes the fight
// a while later. Dead shrinks the fighter away; TakeDamage only flinches.
#include <vector>

#include "core/ui/ZKParticleController.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "world/states/State.h"

class MonsterStateController;

class MonsterBattleState : public State {
  public:
    void Enter() override {}
    void HandleInput() override {}
    void LogicUpdate() override {}
    void PhysicsUpdate() override {}
    void Exit() override {}

  protected:
    MonsterStateController* Owner() const;
    // Plays `effect` at the world point under the first touch, `depth` in front of the camera.
    static void PlayAtTouch(ZKParticleController* effect, float depth);
    static void Vibrate(int milliseconds);
};

class MonsterAttackState : public MonsterBattleState {
  public:
    static constexpr const char* kAttackEvent = "attack";
    static constexpr const char* kSpeedParameter = "attackSpeed";
    static constexpr float kTapHoldSeconds = 0.2f;  // scaled
    static constexpr float kSpeedCheckRealSeconds = 0.22f;

    MonsterAttackState() { stateDefinition = ObjectState::Attack; }

    engine::Ref<ZKParticleController> particles;
    engine::Ref<ZKParticleController> tapParticles;
    float attackSpeedBuff = 1.5f;
    float mouseZ = 4;
    float checkTime = 0;

    void Enter() override;
    void Exit() override;
    void LogicUpdate() override;
    virtual void OnAttackEvent(const std::string& name);

  protected:
    void SetAttackSpeed(float speed);
};

class MonsterSkillState : public MonsterAttackState {
  public:
    static constexpr float kProjectileRise = 1;
    static constexpr float kProjectileSeconds = 0.5f;

    MonsterSkillState() { stateDefinition = ObjectState::Skill_1; }

    float attackMultiplier = 1;
    std::vector<engine::Ref<ZKParticleController>> bulletParticleControllers;
    std::vector<engine::Ref<ZKParticleController>> explosionControllers;
    engine::Vec2 offsetParticleX{0}, offsetParticleZ{0};
    engine::Vec2 offsetParticleY{0};  // x: where projectiles start, y: where they burst
    float skillTime = 3;
    int damage = 0;

    void Enter() override;
    void LogicUpdate() override {}
    void OnAttackEvent(const std::string& name) override;
    void SetDamage();

  private:
    void PlayProjectiles();
};

class MonsterChargeState : public MonsterBattleState {
  public:
    static constexpr float kBonusCap = 0.5f;
    static constexpr float kGrowSeconds = 0.1f;

    MonsterChargeState() { stateDefinition = ObjectState::Charge; }

    float focusTime = 3;  // real seconds
    engine::Ref<ZKParticleController> particles;
    engine::Ref<ZKParticleController> tapParticles;
    float scaleOffset = 0.05f;
    float cameraZ = 4;
    float bonusScale = 0;

    void Enter() override;
    void LogicUpdate() override;
    void Exit() override;
};

class MonsterDeadState : public MonsterBattleState {
  public:
    static constexpr float kShrinkSeconds = 0.5f;

    MonsterDeadState() { stateDefinition = ObjectState::Dead; }

    engine::Ref<ZKParticleController> particle;

    void Enter() override;
};

class MonsterTakeDamageState : public MonsterBattleState {
  public:
    MonsterTakeDamageState() { stateDefinition = ObjectState::TakeDamage; }

    void Enter() override;
};
