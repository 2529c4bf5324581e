#pragma once
// A task placed on a scene object, handed out by the first manager of kind T in the
// loaded scenes. Its object is the task: active while open, inactive once completed.
// Every change of that state is announced to the task's listeners (its manager first).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "world/staff/tasks/NPCTaskInterfaces.h"
#include "world/staff/tasks/TaskObjectiveManager.h"

// What every placed task shares: the id, the object's state and the listeners.
class NPCTaskBase : public engine::Component, public INPCTask {
  public:
    RoomIDEnum id = RoomIDEnum::None;

    RoomIDEnum GetID() const override { return id; }
    bool CheckCompleted() const override { return !gameObject().activeSelf(); }
    void AddUpdateStateAction(UpdateStateListener listener) override {
        updateStateAction.push_back(std::move(listener));
    }
    NPCTaskType GetTaskType() const override { return taskType; }
    engine::Vec3 GetPosition() const override { return transform().position(); }
    engine::ObjectId TaskObjectId() const override { return Id(); }

    // Opens or completes the task; listeners hear only real changes.
    void ChangeState(bool isEnabled) {
        if (isEnabled == gameObject().activeSelf()) return;
        gameObject().SetActive(isEnabled);
        const auto listeners = updateStateAction;  // a listener may add another
        for (const auto& listener : listeners) listener(*this);
    }
    virtual void Completed() { ChangeState(false); }

  protected:
    explicit NPCTaskBase(NPCTaskType type) : taskType(type) {}

    NPCTaskType taskType;
    std::vector<UpdateStateListener> updateStateAction;
};

template <typename T>
class NPCTask : public NPCTaskBase {
  public:
    NPCTask() : NPCTaskBase(T::kTaskType) {}

    // Binds the task to its room and registers it with its manager.
    void SetupTask(RoomIDEnum roomId) {
        id = roomId;
        if (T* owner = Manager()) owner->RegisterTask(*this);
    }
    T* Manager() {
        if (!manager) manager = engine::World::Current()->FindObjectOfType<T>();
        return manager.Get();
    }

  private:
    engine::Ref<T> manager;
};

using NPCCleanTask = NPCTask<CleanObjectiveTaskManager>;
using NPCFillTask = NPCTask<FillObjectiveTaskManager>;

// The bed of a room: open while the room is available. No manager hands it out.
class ZKNPCSleepTask : public NPCTaskBase {
  public:
    ZKNPCSleepTask() : NPCTaskBase(NPCTaskType::Sleep) {}
    void SetupTask(RoomIDEnum roomId) { id = roomId; }
};
