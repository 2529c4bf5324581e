#pragma once
// The rooms of the task framework. A guest room is available (its bed task open) or dirty
// (its clean tasks open); 1 s (real time) after any of its clean tasks is done it becomes
// available again, and the clean tasks still open close with it. A supply room is full or waiting to be
// filled (its fill tasks open). What makes a room dirty or empty is the scene's wiring.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/staff/tasks/NPCTask.h"

class ZKRoomController : public engine::Component {
  public:
    static constexpr float kCheckCleanSeconds = 1;  // real time

    RoomIDEnum id = RoomIDEnum::None;
    engine::Ref<ZKNPCSleepTask> sleepTask;
    std::vector<engine::Ref<NPCCleanTask>> cleanTasks;

    void Start() override;
    void UpdateCleanTaskState(INPCTask& task);
    // Available when some clean task is done.
    void CheckCleanTasks();
    void ChangeRoomState(bool isAvailable);
    void ChangeRoomToAvailable() { ChangeRoomState(true); }
    void ChangeRoomToDirty() { ChangeRoomState(false); }
    // Its bed task is open (without one: no clean task is).
    bool IsAvailable() const;
};

class ZKActionRoomController : public engine::Component {
  public:
    RoomIDEnum id = RoomIDEnum::None;
    std::vector<engine::Ref<NPCFillTask>> fillTasks;

    void Start() override;
    void ChangeRoomToFill() { ChangeRoomState(false); }
    void ChangeRoomState(bool isAvailable);
};
