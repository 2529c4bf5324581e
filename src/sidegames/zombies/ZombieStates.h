#pragma once
// The states of zombies and soldier enemies that act, beside the plain ones they share
// with every NPC.
//
//   NPCDieState              a second (real time) after dying: a puff where it stood, if the
//                            player is within 40 m, and the character is removed
//   NPCSoldierEnemyDieState  at once: the puff, the pale look of the dead, and a ragdoll
//   NPCFire                  faces the lane and holds its automatic gun's trigger
#include "engine/render/Material.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Ref.h"
#include "world/states/NPCState.h"

class AutoGunController;
class ZombieRagdollController;

class NPCDieState : public NPCState {
  public:
    static constexpr float kEffectDistance = 40;  // metres from the player
    static constexpr float kEffectHeight = 3;     // metres above the ground
    static constexpr float kDelaySeconds = 1;     // real time

    const engine::Blueprint* dieParticleController = nullptr;
    float animationTime = 1;

    NPCDieState() : NPCState(ObjectState::Die) {}
    void Enter() override;
};

class NPCSoldierEnemyDieState : public NPCState {
  public:
    const engine::Blueprint* dieParticleController = nullptr;
    engine::MaterialPtr dieMaterial;
    engine::Ref<ZombieRagdollController> _zombieRagdollController;
    float animationTime = 1;

    NPCSoldierEnemyDieState() : NPCState(ObjectState::Die) {}
    void Awake() override { stateDefinition = ObjectState::Die; }
    void Enter() override;
};

class NPCFire : public NPCState {
  public:
    engine::Ref<AutoGunController> gunController;

    NPCFire() : NPCState(ObjectState::ShootingLaze) {}
    void Awake() override { stateDefinition = ObjectState::Fire; }
    void Enter() override;
    void Exit() override;
};

// The die puff at (x, 3, z) of `at`, unless the player is farther than 40 m; it clears
// itself away.
void SpawnDiePuff(const engine::Blueprint* effect, const engine::Vec3& at);
