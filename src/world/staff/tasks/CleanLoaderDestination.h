#pragma once
// A clean spot of the task framework, carrying its room's clean task on its own object.
// The player (collider tagged "PlayerClean") or a room attendant starts its ring by
// stepping in; a ring once started runs to the end, also when its cleaner steps off, and
// a spot held by an attendant takes nobody else. The player cleans faster by its cleaning
// bonus (taken from the spot's own time at every entry, never below kMinimumSeconds) and
// feels a buzz while it stands there. A full ring completes the task, which hides the spot.
#include "engine/scene/Ref.h"
#include "world/rooms/CleanType.h"
#include "world/rooms/TimingObjectiveDestination.h"
#include "world/staff/tasks/NPCTask.h"

class ZKRoomController;

class CleanLoaderDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kPlayerTag = "PlayerClean";
    static constexpr const char* kAttendantTag = "Room Attendant";
    static constexpr float kMinimumSeconds = 0.2f;
    static constexpr int kVibrateMilliseconds = 30;
    static constexpr int kVibrateAmplitude = 30;
    static constexpr float kVibrateEverySeconds = 0.15f;

    CleanType typeClean = CleanType::FirstPos;
    float cleanSeconds = 2;  // the ring's time for an attendant
    engine::Ref<ZKRoomController> roomController;

    void Start() override;
    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override;
    void EndObjectiveLoader() override;
    NPCCleanTask* CleanTask();

  private:
    engine::Ref<NPCCleanTask> npcCleanTask;
};
