#pragma once
// The task framework's contracts. A task is a place an NPC must go to (a mess to clean, a
// shelf to fill, a bed to sleep in); it is open while its scene object is active and
// completed once that object is inactive, and it tells its listeners whenever that
// changes. Workers take a room's task list from their manager and hand each open task to
// the action component that knows its kind.
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "world/progression/RoomIDEnum.h"

enum class NPCTaskType {
    Clean = 0,
    Fill = 1,
    Sleep = 2,
};

class INPCTask {
  public:
    using UpdateStateListener = std::function<void(INPCTask& task)>;

    virtual ~INPCTask() = default;
    virtual RoomIDEnum GetID() const = 0;
    virtual bool CheckCompleted() const = 0;
    virtual void AddUpdateStateAction(UpdateStateListener listener) = 0;
    virtual NPCTaskType GetTaskType() const = 0;
    virtual engine::Vec3 GetPosition() const = 0;
    // The scene object's id, to tell a task that is gone from one that is not.
    virtual engine::ObjectId TaskObjectId() const = 0;
};

// A task kept past the frame: it reads as gone once its object is destroyed.
class TaskHandle {
  public:
    TaskHandle() = default;
    explicit TaskHandle(INPCTask* task)
        : task_(task), id_(task ? task->TaskObjectId() : engine::ObjectId{}) {}
    INPCTask* Get() const { return engine::Object::IsAlive(id_) ? task_ : nullptr; }
    bool operator==(const TaskHandle& other) const { return id_ == other.id_; }

  private:
    INPCTask* task_ = nullptr;
    engine::ObjectId id_{};
};

using TaskList = std::vector<TaskHandle>;

class INPCWorker {
  public:
    virtual ~INPCWorker() = default;
    virtual void AssignTask(RoomIDEnum id, const TaskList& tasks) = 0;
    virtual void UpdateTask(INPCTask& task) = 0;
};

class IWorkerActionEvents {
  public:
    virtual ~IWorkerActionEvents() = default;
    virtual NPCTaskType GetTaskType() const = 0;
    virtual void ActionStart(INPCTask& task) = 0;
};
