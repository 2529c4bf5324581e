/*
 * Funnels the MoveToTarget overloads into the one taking a position, which stores the destination
 * and releases the agent; FixedUpdate then polls HasArrived. While isEndMove is set no arrival is
 * tested, so a halted walk cannot fire its callback. That flag and the agent's isStopped are
 * changed together and have to agree. Awake fills agent and startPosition, so it has to run before
 * the first move.
 */
#include "world/states/NPCMoveController.h"

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "world/states/NPCCharacter.h"

void NPCMoveController::Awake() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    startPosition = transform().position();
}

NPCCharacter* NPCMoveController::CharacterState() {
    if (!characterState_) characterState_ = gameObject().GetComponentInChildren<NPCCharacter>(true);
    return characterState_.Get();
}

void NPCMoveController::SwitchCharacter(bool moving) {
    if (!isAutoChangeState) return;
    if (NPCCharacter* character = CharacterState())
        character->ChangeState(moving ? ObjectState::Move : ObjectState::Idle);
}

void NPCMoveController::MoveToTarget(const engine::Vec3& position) {
    isEndMove = false;
    target = position;
    if (engine::NavMeshAgent* walker = agent.Get()) {
        // An earlier arrival or halt left the agent stopped, so it is released before it gets the
        // new destination.
        walker->isStopped = false;
        // A refused destination is only logged: target is already stored, and the character still
        // switches to Move.
        if (!walker->SetDestination(position))
            engine::log::Warn("{} cannot walk to ({}, {}, {})", gameObject().name(), position.x, position.y,
                              position.z);
    }
    SwitchCharacter(true);
}

void NPCMoveController::MoveToTarget() {
    MoveToTarget(target);
}

void NPCMoveController::MoveToTarget(std::function<void()> onArrived) {
    MoveToTarget(target);
    // Set after the move has begun; the overloads without a callback leave the earlier one in
    // place.
    endMove = std::move(onArrived);
}

void NPCMoveController::MoveToTarget(const engine::Vec3& position, std::function<void()> onArrived) {
    MoveToTarget(position);
    endMove = std::move(onArrived);
}

void NPCMoveController::MoveToStart() {
    MoveToTarget(startPosition);
}

void NPCMoveController::OnStopMove() {
    isEndMove = true;
    if (engine::NavMeshAgent* walker = agent.Get()) walker->isStopped = true;
    SwitchCharacter(false);
}

void NPCMoveController::OnContinueMove() {
    isEndMove = false;
    if (engine::NavMeshAgent* walker = agent.Get()) walker->isStopped = false;
    SwitchCharacter(true);
}

void NPCMoveController::SetSpeed(float metresPerSecond) {
    if (engine::NavMeshAgent* walker = agent.Get()) walker->speed = metresPerSecond;
}

float NPCMoveController::GetDistanceDestination() const {
    const engine::NavMeshAgent* walker = agent.Get();
    return walker ? walker->remainingDistance() : 0;
}

bool NPCMoveController::HasArrived() const {
    // Both distances have to be short: 1 m away in a straight line with 0.3 m of path left is not
    // yet an arrival.
    if (glm::length(transform().position() - target) >= kArrivalMetres) return false;
    const engine::NavMeshAgent* walker = agent.Get();
    if (!walker) return false;
    if (walker->pathPending() || walker->pathStatus() != engine::NavMeshPathStatus::Complete) return false;
    return walker->remainingDistance() < kRemainingMetres;
}

void NPCMoveController::FixedUpdate() {
    if (isEndMove || !HasArrived()) return;
    // Stopping comes before the callback, which may start a new move; stopping afterwards would
    // halt that move.
    OnStopMove();
    // Taken out before the call, so that a callback giving a new one keeps it only until
    // the call returns, as arrivals always have.
    std::function<void()> arrived = std::move(endMove);
    endMove = nullptr;
    if (arrived) arrived();
    endMove = nullptr;
}
