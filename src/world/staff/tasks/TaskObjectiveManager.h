#pragma once
// Hands out the rooms' tasks. Tasks register by room; every second (first after 2 s,
// scaled time) each room that has an open task offers its whole list to every worker,
// and a worker that is idle and assigned to that room takes it. A task's state change is
// passed on to every worker, so the one working through it moves to its next task.
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "world/staff/tasks/NPCTaskInterfaces.h"

class TaskObjectiveManager : public engine::Component {
  public:
    static constexpr float kFirstOfferSeconds = 2;
    static constexpr float kOfferEverySeconds = 1;

    std::map<RoomIDEnum, TaskList> taskDict;
    std::vector<INPCWorker*> workerList;

    void Start() override;
    void AssignTask();
    bool CheckDict(RoomIDEnum id) const { return taskDict.count(id) != 0; }
    void RegisterTask(INPCTask& task);
    void UpdateTaskState(INPCTask& task);
    void RegisterWorker(INPCWorker& worker);
    // Workers leave when they are destroyed.
    void UnregisterWorker(INPCWorker& worker);
};

class CleanObjectiveTaskManager : public TaskObjectiveManager {
  public:
    static constexpr NPCTaskType kTaskType = NPCTaskType::Clean;
};

class FillObjectiveTaskManager : public TaskObjectiveManager {
  public:
    static constexpr NPCTaskType kTaskType = NPCTaskType::Fill;
};
