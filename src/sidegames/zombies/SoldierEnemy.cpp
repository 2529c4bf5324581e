/*
 * Extends the zombie's wander step and march with state changes: Move after each step taken, Fire
 * on arrival at the point.
 */
#include "sidegames/zombies/SoldierEnemy.h"

#include "engine/scene/GameObject.h"
#include "sidegames/zombies/ZombieStateController.h"
#include "world/states/NPCMoveController.h"

void SoldierEnemy::MoveAround() {
    // A soldier that has just hidden keeps the state it had.
    if (!WanderStep(kPatrolSpeed)) return;
    if (ZombieStateController* state = StateController()) state->ChangeState(ObjectState::Move);
}

void SoldierEnemy::MoveToHuman(const engine::Vec3& position) {
    // A wander timer left running would send the soldier elsewhere before it arrived to fire.
    StopMoveAround();
    NPCMoveController* mover = MoveController();
    if (!mover) return;
    mover->SetSpeed(kMarchSpeed);
    mover->MoveToTarget(position, [this] {
        if (ZombieStateController* state = StateController()) state->ChangeState(ObjectState::Fire);
    });
}
