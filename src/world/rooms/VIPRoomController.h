#pragma once
// The VIP room: a guest room that any guest may use, which the VIP guest takes over when
// it is paid for. Taking it over sends the guests in it straight out (no toilet); while the
// VIP is marked the room stays closed to check-ins, and the VIP leaves by jet pack when
// its stay ends. Once the room is dirty the mark is cleared and the room serves as before.
//
// Its bed (VIPObjectiveDestination) lays the VIP down and never raises a special request.
#include <vector>

#include "engine/scene/Ref.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/SleepObjectiveDestination.h"

class VIPRoomController : public RoomController {
  public:
    bool isVIPCustomer = false;

    // Makes the room the VIP's: empties it at once and hands it `guests` (the VIP), whose
    // bills land on the room's stack from then on.
    void AddVIP(std::vector<engine::Ref<::Customer>> guests);
    void CustomerMoveOut() override;
    void ChangeToAvailableRoom(bool forceMoveOut) override;
    void ChangeToDirtyRoom() override;
};

// The VIP bed: the VIP (tag "VIP") lies down whoever the room's first guest is; anybody
// else is served as by a guest room's bed.
class VIPObjectiveDestination : public SleepObjectiveDestination {
  public:
    static constexpr const char* kVipTag = "VIP";

    void Start() override;
    void OnLoader(engine::Collider& other) override;
};
