/*
 * Keeps a queue of clean spots for one attendant and walks it through them. StartWork subscribes
 * to the bus and, after a delay, claims rooms, fills the queue and starts the periodic check.
 * NextMission acts on the head of the queue: it drops a spot that is gone or hidden, walks to a
 * shown one, or goes home when nothing is queued. A CLEAN_OBJECT event for the head removes it,
 * which frees the way to the next spot.
 */
#include "world/staff/RoomAttendant.h"

#include <algorithm>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "engine/scene/World.h"
#include "world/progression/MainRoomPosition.h"
#include "world/progression/ObjectInformationController.h"
#include "world/rooms/CleanObjectiveDestination.h"
#include "world/rooms/RoomController.h"
#include "world/staff/RoomAttendantStaffStateController.h"
#include "world/staff/StaffWalk.h"
#include "world/states/NPCCharacter.h"

void RoomAttendant::Start() {
    startPosition = transform().position();
}

void RoomAttendant::OnDestroy() {
    Subscribe(false);
}

void RoomAttendant::Subscribe(bool on) {
    Observer& bus = Observer::Instance();
    const auto rooms = Observer::Bind(this, &RoomAttendant::CheckCleanRoom);
    const auto spots = Observer::Bind(this, &RoomAttendant::CheckCleanObject);
    // Removing first makes the call repeatable: a second Subscribe(true) replaces the
    // registrations instead of doubling them. With on false only the removal runs, which is what
    // OnDestroy needs.
    bus.RemoveObserver(ObserverKey::ADD_ROOM, rooms);
    bus.RemoveObserver(ObserverKey::CLEAN_OBJECT, spots);
    if (!on) return;
    bus.AddObserver(ObserverKey::ADD_ROOM, rooms);
    bus.AddObserver(ObserverKey::CLEAN_OBJECT, spots);
}

RoomAttendantStaffStateController* RoomAttendant::RoomAttendantState() {
    if (!_roomAttendantState)
        _roomAttendantState = gameObject().GetComponent<RoomAttendantStaffStateController>();
    return _roomAttendantState.Get();
}

void RoomAttendant::StartWork() {
    // One subscription each, however often the slot starts the attendant.
    Subscribe(true);
    MoveController();
    // The claims must come before the search, because AddCleanRoom looks only at the rooms in
    // _roomControllers.
    DelayedCall(kStartDelaySeconds, [this] {
        InitData();
        AddCleanRoom();
        StartRoutine(CheckLoop());
    });
}

void RoomAttendant::InitData() {
    const auto* slot = gameObject().GetComponentInParent<ObjectInformationController>();
    DataConfigLoader* holder = SingletonSceneScript<DataConfigLoader>::TryInstance();
    // Without a slot or a reader, config keeps its value; while it is null, AddAssignRoom claims
    // nothing.
    if (slot && holder && holder->NpcUnlockReader())
        config = holder->NpcUnlockReader()->GetNPCUnlockConfig(slot->ID());
    for (RoomController* room : engine::World::Current()->FindObjectsOfType<RoomController>())
        AddAssignRoom(*room);
}

// A claim is kept on both sides: the room enters _roomControllers and its roomAttendant points
// back here. That pointer makes a second offer of the same room do nothing, so InitData can run
// again without duplicates. With assigned rooms 2 and 5, a room at position 3 is passed over.
void RoomAttendant::AddAssignRoom(RoomController& room) {
    if (!config || room.roomAttendant) return;
    const auto* position = room.gameObject().GetComponentInParent<MainRoomPosition>();
    if (!position) return;
    const auto& assigned = config->assignRooms;
    if (std::find(assigned.begin(), assigned.end(), position->ID()) == assigned.end()) return;
    _roomControllers.emplace_back(&room);
    room.roomAttendant = this;
}

void RoomAttendant::CheckCleanRoom(const Observer::Payload& payload) {
    const auto* room = std::any_cast<RoomController*>(&payload);
    if (!room || !*room) return;
    // The room may be destroyed during the delay, so the callback holds a Ref and claims only what
    // is still there.
    engine::Ref<RoomController> built(*room);
    DelayedCall(kClaimDelaySeconds, [this, built] {
        if (RoomController* live = built.Get()) AddAssignRoom(*live);
    });
}

void RoomAttendant::CheckCleanObject(const Observer::Payload& payload) {
    const auto* spot = std::any_cast<engine::GameObject*>(&payload);
    // Only the head is compared. A spot further back stays queued, and NextMission drops it if it
    // is hidden when its turn comes.
    if (spot && *spot && GetMission() == *spot) PopMission();
}

engine::Routine RoomAttendant::CheckLoop() {
    for (;;) {
        // Tested before the wait, so the first pass comes at once. While a mission is live the
        // pass does nothing and looks again 5 s later.
        if (!GetMission()) AddCleanRoom();
        co_await engine::Seconds(kCheckSeconds);
    }
}

void RoomAttendant::AddCleanRoom() {
    // The loop runs over a copy, so a room claimed meanwhile cannot invalidate the iteration.
    const std::vector<engine::Ref<RoomController>> rooms = _roomControllers;
    for (const engine::Ref<RoomController>& entry : rooms) {
        RoomController* room = entry.Get();
        if (!room || !room->CheckRoomDirty()) continue;
        for (const engine::Ref<CleanObjectiveDestination>& spot : room->cleanDestinations) {
            CleanObjectiveDestination* live = spot.Get();
            // HasMission keeps a spot that is still waiting in the queue from being added again by
            // a later search.
            if (!live || !live->gameObject().activeInHierarchy() || HasMission(&live->gameObject())) continue;
            PushMission(&live->gameObject());
        }
    }
}

void RoomAttendant::NextMission() {
    engine::GameObject* mission = GetMission();
    if (!mission) {
        if (HasMissions()) {
            // The head has gone: the next one.
            PopMission();
            return;
        }
        MoveToStart();
        return;
    }
    if (!mission->activeInHierarchy()) {
        PopMission();
        return;
    }
    // The attendant can be destroyed and the queue can change during the walk. The callback
    // therefore goes through a Ref and asks for the current mission again instead of keeping the
    // pointer from the start.
    engine::Ref<RoomAttendant> self(this);
    staff::WalkTo(*this, staff::ZonePosition(*mission), [self] {
        RoomAttendant* live = self.Get();
        if (!live) return;
        engine::GameObject* current = live->GetMission();
        if (!current || !current->activeInHierarchy()) {
            live->PopMission();
            return;
        }
        // A spot that has started cleaning has set the cleaning state already.
        NPCCharacter* character = live->CharacterState();
        if (character && character->CurrentState() == ObjectState::Move)
            character->ChangeState(ObjectState::Idle);
    });
}

void RoomAttendant::MoveToStart() {
    staff::WalkHome(*this, startPosition);
}
