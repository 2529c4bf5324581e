#pragma once
// A hired room attendant (tag "Room Attendant"). Once its slot starts it, it claims the
// guest rooms its slot's row assigns to it (a room already claimed by another attendant
// stays with that one), then looks for dirty rooms at once and every 5 s (scaled time)
// while it has nothing to do, walks from clean spot to clean spot, and goes home when
// every room is clean. Its components run after the ordinary ones (order 100).
#include <memory>
#include <vector>

#include "core/bus/Observer.h"
#include "core/data/ProgressionReaders.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "world/states/NPCMission.h"

class RoomAttendantStaffStateController;
class RoomController;

class RoomAttendant : public NPCMission {
  public:
    static constexpr const char* kTag = "Room Attendant";
    static constexpr int kExecutionOrder = 100;
    static constexpr float kStartDelaySeconds = 1;     // real time
    static constexpr float kClaimDelaySeconds = 0.1f;  // real time, after a room is built
    static constexpr float kCheckSeconds = 5;          // scaled time

    std::vector<engine::Ref<RoomController>> _roomControllers;  // claimed, in claim order
    engine::Ref<RoomAttendantStaffStateController> _roomAttendantState;
    int npcID = 0;
    std::shared_ptr<NPCUnlockConfig> config;
    engine::Vec3 startPosition{0};

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Start() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<RoomController>>& RoomControllers() const { return _roomControllers; }
    RoomAttendantStaffStateController* RoomAttendantState();

    // Called by the slot when it starts with an attendant and after every purchase on it.
    void StartWork();
    // The slot's row, and every room of the scene offered to AddAssignRoom.
    void InitData();
    // Claims the room when the row assigns it and nobody has claimed it yet.
    void AddAssignRoom(RoomController& room);
    // Queues every shown clean spot of the claimed dirty rooms that is not queued yet.
    void AddCleanRoom();
    void NextMission() override;
    void MoveToStart();

    void CheckCleanRoom(const Observer::Payload& payload);
    void CheckCleanObject(const Observer::Payload& payload);

  private:
    engine::Routine CheckLoop();
    void Subscribe(bool on);
};
