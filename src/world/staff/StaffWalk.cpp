/*
 * Finds the point where a target is served and sends staff there or home. WalkHome is WalkTo with
 * an arrival callback that sets Idle and turns the character.
 */
#include "world/staff/StaffWalk.h"

#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "world/rooms/ObjectiveLoaderPosition.h"
#include "world/rooms/TimingObjectiveDestination.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"

namespace staff {

engine::Vec3 ZonePosition(const engine::GameObject& target) {
    if (auto* spot = target.GetComponent<TimingObjectiveDestination>())
        return spot->GetObjectiveLoaderTransform().position();
    if (auto* zone = target.GetComponentInChildren<ObjectiveLoaderPosition>(true))
        return zone->transform().position();
    return target.transform().position();
}

void WalkTo(NPCMission& who, const engine::Vec3& position, std::function<void()> arrived) {
    NPCMoveController* mover = who.MoveController();
    // Without a mover nothing starts: the state stays as it was and the arrived callback is not
    // run.
    if (!mover) return;
    // The target is set first because MoveToTarget receives only the callback, not the position.
    mover->target = position;
    mover->MoveToTarget(std::move(arrived));
    if (NPCCharacter* character = who.CharacterState()) character->ChangeState(ObjectState::Move);
}

void WalkHome(NPCMission& who, const engine::Vec3& home) {
    // The walk can outlast the walker, so the callback checks a Ref before touching it.
    engine::Ref<NPCMission> self(&who);
    WalkTo(who, home, [self] {
        NPCMission* live = self.Get();
        if (!live) return;
        if (NPCCharacter* character = live->CharacterState()) character->ChangeState(ObjectState::Idle);
        engine::Tweens::Rotate(live->transform(), kHomeFacing, kTurnHomeSeconds);
    });
}

}  // namespace staff
