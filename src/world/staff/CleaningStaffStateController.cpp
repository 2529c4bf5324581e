/*
 * Puts the carrying rule in front of the base state machine. ChangeState looks at the backpack
 * first and decides whether a request reaches the base class or only changes animations, and Init
 * connects the backpack's callbacks to that same method.
 */
#include "world/staff/CleaningStaffStateController.h"

#include "world/staff/BackpackController.h"
#include "world/staff/StaffConfig.h"

BackpackController* CleaningStaffStateController::Backpack() {
    if (!backpackController)
        backpackController = gameObject().GetComponentInChildren<BackpackController>(true);
    return backpackController.Get();
}

void CleaningStaffStateController::Init(const std::any& data) {
    NPCCharacter::Init(data);
    BackpackController* backpack = Backpack();
    if (!backpack) return;
    // The backpack stores these callbacks, so they hold a reference that is checked on each call
    // in case this component is gone.
    engine::Ref<CleaningStaffStateController> self(this);
    auto change = [self](ObjectState state) {
        return [self, state] {
            if (CleaningStaffStateController* live = self.Get()) live->ChangeState(state);
        };
    };
    // The order is landed, empty, full, as SetAction expects; swapping two would compile unnoticed
    // since all share one type.
    backpack->SetAction(change(ObjectState::CarryIdle), change(ObjectState::Move),
                        change(ObjectState::CarryWalk));
}

void CleaningStaffStateController::LoadConfig() {
    staff::LoadStaffRow(*this, kRowPrefix);
}

void CleaningStaffStateController::LevelUpCharacter() {
    NPCCharacter::LevelUpCharacter();
}

void CleaningStaffStateController::ChangeState(ObjectState state) {
    BackpackController* backpack = Backpack();
    // A missing backpack is treated as an empty one. Past this test, requests other than Move and
    // Idle are dropped.
    if (!backpack || backpack->IsEmpty()) {
        NPCCharacter::ChangeState(state);
        return;
    }
    // Loaded: the machine keeps its state; only the look changes.
    if (state == ObjectState::Move) {
        ChangeAnimation(ObjectState::CarryWalk, true);
        backpack->ChangeItemAnimation(ObjectState::Move);
    } else if (state == ObjectState::Idle) {
        ChangeAnimation(ObjectState::CarryIdle, true);
        backpack->ChangeItemAnimation(ObjectState::Idle);
    }
}
