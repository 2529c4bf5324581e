#pragma once
// A staff member working through rooms' task lists, offered by the first manager of kind
// T. An idle worker assigned to the offered room copies its list and walks to the first
// open task through the action component (among its children) of that task's kind; each
// completed task of its list sends it on to the next open one, and when none is left it
// walks back to where it started and is idle again. A busy worker ignores offers.
#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "world/staff/tasks/NPCTaskInterfaces.h"
#include "world/staff/tasks/TaskObjectiveManager.h"
#include "world/states/NPCMoveController.h"

template <typename T>
class NPCWorker : public engine::Component, public INPCWorker {
  public:
    std::vector<RoomIDEnum> assignedRooms;  // set on the scene object
    TaskList currentTasks;
    std::map<NPCTaskType, IWorkerActionEvents*> actions;

    void Start() override {
        RegisterManagers();
        for (IWorkerActionEvents* action :
             gameObject().template GetComponentsInChildren<IWorkerActionEvents>(true)) {
            if (!actions.emplace(action->GetTaskType(), action).second)
                engine::log::Error("{} has two actions for task type {}", gameObject().name(),
                                   static_cast<int>(action->GetTaskType()));
        }
    }
    void OnDestroy() override {
        if (T* owner = manager.Get()) owner->UnregisterWorker(*this);
    }

    void AssignTask(RoomIDEnum id, const TaskList& tasks) override {
        if (!currentTasks.empty() || !CheckRoomAssign(id)) return;
        currentTasks = tasks;
        StartTask();
    }
    void UpdateTask(INPCTask& task) override {
        if (currentTasks.empty()) return;
        if (std::find(currentTasks.begin(), currentTasks.end(), TaskHandle(&task)) == currentTasks.end())
            return;
        CompletedTask();
    }
    virtual void RegisterManagers() {
        if (!manager) manager = engine::World::Current()->FindObjectOfType<T>();
        if (T* owner = manager.Get()) owner->RegisterWorker(*this);
    }
    virtual bool CheckRoomAssign(RoomIDEnum id) const {
        return std::find(assignedRooms.begin(), assignedRooms.end(), id) != assignedRooms.end();
    }
    virtual bool CheckHasTask() const { return !currentTasks.empty(); }
    virtual void CompletedTask() {
        if (currentTasks.empty()) return;
        if (NextOpenTask()) {
            StartTask();
            return;
        }
        currentTasks.clear();
        if (NPCMoveController* mover = MoveController()) mover->MoveToStart();
    }
    virtual void ForceCompletedTask() { currentTasks.clear(); }

    NPCMoveController* MoveController() {
        if (!moveController) moveController = gameObject().template GetComponentInParent<NPCMoveController>();
        return moveController.Get();
    }

  protected:
    INPCTask* NextOpenTask() const {
        for (const TaskHandle& handle : currentTasks)
            if (INPCTask* task = handle.Get(); task && !task->CheckCompleted()) return task;
        return nullptr;
    }
    // Hands the first open task to the action of its kind. A list this worker cannot do
    // is dropped, so that it stays free for the lists it can.
    void StartTask() {
        INPCTask* task = NextOpenTask();
        if (!task) return;
        const auto found = actions.find(task->GetTaskType());
        if (found == actions.end()) {
            engine::log::Warn("{} has no action for task type {}", gameObject().name(),
                              static_cast<int>(task->GetTaskType()));
            ForceCompletedTask();
            return;
        }
        found->second->ActionStart(*task);
    }

  private:
    engine::Ref<T> manager;
    engine::Ref<NPCMoveController> moveController;
};

using NPCCleaner = NPCWorker<CleanObjectiveTaskManager>;
using NPCFillLoad = NPCWorker<FillObjectiveTaskManager>;
