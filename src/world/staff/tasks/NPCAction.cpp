/*
 * Drives one worker through a task in two phases, a walk and a goal. ActionStart gives the mover a
 * callback to GoalStart, which stops the mover and sets the working pose; the next ActionStart
 * calls GoalComplete for the task before. The mover and character are looked up on first use and
 * then kept.
 */
#include "world/staff/tasks/NPCAction.h"

#include "engine/scene/GameObject.h"

NPCMoveController* NPCAction::MoveController() {
    if (!moveController) moveController = gameObject().GetComponentInParent<NPCMoveController>();
    return moveController.Get();
}

NPCCharacter* NPCAction::Character() {
    if (!npcCharacter) {
        npcCharacter = gameObject().GetComponentInParent<NPCCharacter>();
        // Without a character among the parents, the one the mover holds is used.
        if (!npcCharacter)
            if (NPCMoveController* mover = MoveController()) npcCharacter = mover->CharacterState();
    }
    return npcCharacter.Get();
}

void NPCAction::ActionStart(INPCTask& task) {
    // A completed task is merely inactive, so its handle still resolves here; only a destroyed one
    // skips GoalComplete.
    if (currentTask.Get()) GoalComplete();  // on from the last task
    currentTask = TaskHandle(&task);
    if (NPCMoveController* mover = MoveController())
        mover->MoveToTarget(task.GetPosition(), [this] { GoalStart(); });
    ChangeState(ObjectState::Move);
}

void NPCAction::ChangeState(ObjectState state) {
    if (NPCCharacter* character = Character()) character->ChangeState(state);
}

void NPCCleanAction::GoalStart() {
    if (NPCMoveController* mover = MoveController()) mover->OnStopMove();
    ChangeState(ObjectState::CleanTrash);
}

void NPCCleanAction::GoalComplete() {
    ChangeState(ObjectState::Move);
}

void NPCFillAction::GoalStart() {
    if (NPCMoveController* mover = MoveController()) mover->OnStopMove();
    ChangeState(ObjectState::Idle);
}

void NPCFillAction::GoalComplete() {
    ChangeState(ObjectState::Move);
}
