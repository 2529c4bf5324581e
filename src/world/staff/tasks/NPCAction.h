#pragma once
// How a worker does one kind of task: walk to the task's place, then work there. The
// action starts the walk (the character walking); arriving starts the goal (the mover
// held, the working pose) and leaving for the next task ends it. The spot under the task
// does the work itself and completes the task when its ring is full.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/staff/tasks/NPCTaskInterfaces.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"
#include "world/states/ObjectState.h"

class NPCAction : public engine::Component, public IWorkerActionEvents {
  public:
    NPCTaskType GetTaskType() const override { return taskType; }
    void ActionStart(INPCTask& task) override;
    TaskHandle GetTask() const { return currentTask; }
    virtual void ChangeState(ObjectState state);
    virtual void GoalStart() = 0;
    virtual void GoalComplete() = 0;

  protected:
    explicit NPCAction(NPCTaskType type) : taskType(type) {}
    NPCMoveController* MoveController();
    NPCCharacter* Character();

    NPCTaskType taskType;
    TaskHandle currentTask;

  private:
    engine::Ref<NPCMoveController> moveController;
    engine::Ref<NPCCharacter> npcCharacter;
};

class NPCCleanAction : public NPCAction {
  public:
    NPCCleanAction() : NPCAction(NPCTaskType::Clean) {}
    void GoalStart() override;
    void GoalComplete() override;
};

class NPCFillAction : public NPCAction {
  public:
    NPCFillAction() : NPCAction(NPCTaskType::Fill) {}
    void GoalStart() override;
    void GoalComplete() override;
};
