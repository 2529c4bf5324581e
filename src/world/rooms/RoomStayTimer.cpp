#include "world/rooms/RoomStayTimer.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "world/rooms/RoomController.h"

void RoomStayTimer::Begin() {
    if (!room) room = gameObject().GetComponent<RoomController>();
    if (pending_ || !room) return;
    pending_ = true;
    DelayedCall(StaySeconds(), [this] {
        pending_ = false;
        RoomController* live = room.Get();
        if (live && !live->customer.empty()) live->ChangeToDirtyRoom();
    });
}

float RoomStayTimer::StaySeconds() const {
    const RoomController* live = room.Get();
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
    if (!live || !config || !config->RoomLevelConfigReader()) return kDefaultStaySeconds;
    auto row = config->RoomLevelConfigReader()->GetRoomLevelConfig(live->RoomLevel());
    return row ? row->sleepDuration : kDefaultStaySeconds;
}
