/*
 * Times a stay with a delayed call that is not cancelled but checks, when it fires, that its stay
 * is still the latest and its guest still first in the room.
 */
#include "world/rooms/RoomStayTimer.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "world/guests/Customer.h"
#include "world/rooms/RoomController.h"

void RoomStayTimer::Begin() {
    if (!room) room = gameObject().GetComponent<RoomController>();
    if (!room) return;
    Customer* guest = room->customer.empty() ? nullptr : room->customer.front().Get();
    if (pending_ && guest_.Get() == guest) return;
    pending_ = true;
    guest_ = guest;
    const unsigned stay = ++stay_;
    DelayedCall(StaySeconds(), [this, stay] {
        // If guest A begins stay 1 and guest B then begins stay 2, A's call arrives with 1 against
        // a stay_ of 2 and ends nothing.
        if (stay != stay_) return;
        pending_ = false;
        RoomController* live = room.Get();
        if (!live || live->customer.empty()) return;
        if (live->customer.front().Get() == guest_.Get()) live->ChangeToDirtyRoom();
    });
}

float RoomStayTimer::StaySeconds() const {
    const RoomController* live = room.Get();
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
    if (!live || !config || !config->RoomLevelConfigReader()) return kDefaultStaySeconds;
    auto row = config->RoomLevelConfigReader()->GetRoomLevelConfig(live->RoomLevel());
    return row ? row->sleepDuration : kDefaultStaySeconds;
}
