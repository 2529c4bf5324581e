/*
 * Runs one zombie from timers and the components beside it. MoveAroundZone stores a rectangle and
 * starts a repeating step; each step either hides the zombie or sends it to a random point, and
 * MoveToHuman cancels those timers before walking to a fixed place. The component getters cache
 * what they find and return null when there is nothing, so their callers test the result.
 */
#include "sidegames/zombies/Zombie.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "player/camera/NPCHighlightCamera.h"
#include "sidegames/zombies/ZombieRagdollController.h"
#include "sidegames/zombies/ZombieStateController.h"
#include "world/states/NPCMoveController.h"

NPCMoveController* Zombie::MoveController() {
    if (!moveController) moveController = gameObject().GetComponent<NPCMoveController>();
    return moveController.Get();
}

ZombieStateController* Zombie::StateController() {
    if (!stateController) stateController = gameObject().GetComponent<ZombieStateController>();
    return stateController.Get();
}

ZombieRagdollController* Zombie::RagdollController() {
    if (!ragdollController) ragdollController = gameObject().GetComponent<ZombieRagdollController>();
    return ragdollController.Get();
}

void Zombie::MoveAroundZone(float minX, float maxX, float minZ, float maxZ, float period) {
    if (ZombieRagdollController* ragdoll = RagdollController(); ragdoll && ragdoll->IsRagdoll()) return;
    MinMaxZoneX = {minX, maxX};
    MinMaxZoneZ = {minZ, maxZ};
    // Only exactly -1 selects `moveTime`; other periods are used as given.
    if (period == -1) period = moveTime;
    // A timed call goes on while the zombie hides, which is what brings it back.
    wandering_.push_back(InvokeRepeating([this] { MoveAround(); }, 0, period));
}

void Zombie::MoveAround() {
    WanderStep(kWanderSpeed);
}

bool Zombie::WanderStep(float speed) {
    if (IsFarFromPlayer(kHideDistance)) {
        gameObject().SetActive(false);
        return false;
    }
    // Undoes an earlier hiding; it has to happen on each near step because the previous one may
    // have been far.
    gameObject().SetActive(true);
    if (NPCMoveController* mover = MoveController()) {
        mover->MoveToTarget(RamdomPosition());
        mover->SetSpeed(speed);
    }
    return true;
}

void Zombie::MoveToHuman(const engine::Vec3& position) {
    // Must come first, or the next wander step would replace this destination.
    StopMoveAround();
    if (NPCMoveController* mover = MoveController()) mover->MoveToTarget(position);
}

engine::Vec3 Zombie::RamdomPosition() {
    engine::Random& random = dice_.For(*this);
    // The height is always 0 in world space, whatever height the zombie stands at.
    return {random.Range(MinMaxZoneX.x, MinMaxZoneX.y), 0, random.Range(MinMaxZoneZ.x, MinMaxZoneZ.y)};
}

void Zombie::EnableRagdoll() {
    if (ZombieStateController* state = StateController()) state->ChangeState(ObjectState::Idle);
    if (ZombieRagdollController* ragdoll = RagdollController()) ragdoll->EnableRagdoll();
    if (NPCMoveController* mover = MoveController()) mover->OnStopMove();
}

void Zombie::StopMoveAround() {
    for (engine::TimerHandle handle : wandering_) CancelTimer(handle);
    // Forgets the cancelled handles so that a later stop deals only with newer schedules.
    wandering_.clear();
}

bool Zombie::IsFarFromPlayer(float distance) const {
    NPCHighlightCamera* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance();
    // Without a camera the player counts as near, so the zombie stays visible and keeps wandering.
    return camera && camera->CheckFarDistance(transform().position(), distance);
}
