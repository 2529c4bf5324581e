/*
 * Collects rooms as they announce themselves over the observer between Awake and OnDestroy, and
 * searches that list on request.
 */
#include "world/rooms/RoomsManager.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "world/rooms/RoomController.h"

void RoomsManager::Awake() {
    Observer::Instance().AddObserver(ObserverKey::ADD_ROOM, Observer::Bind(this, &RoomsManager::AddRoom));
}

void RoomsManager::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::ADD_ROOM, Observer::Bind(this, &RoomsManager::AddRoom));
}

void RoomsManager::AddRoom(const std::any& payload) {
    if (const auto* room = std::any_cast<RoomController*>(&payload); room && *room)
        lstRoom.emplace_back(*room);
}

RoomController* RoomsManager::GetRoomCLean() const {
    // Rooms that have gone stay in the list as empty references, so they are passed over here
    // rather than removed.
    for (const engine::Ref<RoomController>& room : lstRoom)
        if (RoomController* live = room.Get(); live && live->RoomOpen()) return live;
    return nullptr;
}
