#include "world/rooms/VIPRoomController.h"

#include "engine/physics/Collider.h"
#include "world/guests/Customer.h"
#include "world/rooms/CleanObjectiveDestination.h"
#include "world/states/NPCVIPStates.h"

void VIPRoomController::AddVIP(std::vector<engine::Ref<::Customer>> guests) {
    isVIPCustomer = true;
    ChangeToAvailableRoom(true);
    if (SleepObjectiveDestination* bed = sleepPosition.Get()) bed->Reset();
    customer = std::move(guests);
    // The VIP throws its bills onto the room's stack, on the way and in bed.
    for (const engine::Ref<::Customer>& guest : customer)
        if (::Customer* live = guest.Get())
            for (NPCVIPThrowingState* state :
                 live->gameObject().GetComponentsInChildren<NPCVIPThrowingState>(true))
                state->currencyStackingController = currencyStackingController;
}

void VIPRoomController::CustomerMoveOut() {
    if (!isVIPCustomer) {
        RoomController::CustomerMoveOut();
        return;
    }
    // Straight out, the VIP by jet pack: nobody queues for a toilet from the VIP room.
    std::vector<engine::Ref<::Customer>> leaving = std::move(customer);
    customer.clear();
    for (const engine::Ref<::Customer>& guest : leaving)
        if (::Customer* live = guest.Get()) live->MoveOut();
}

void VIPRoomController::ChangeToAvailableRoom(bool forceMoveOut) {
    if (!forceMoveOut || !isVIPCustomer) {
        isAvailableRoom = false;
        RoomController::ChangeToAvailableRoom(forceMoveOut);
        return;
    }
    // Made ready for the VIP: it stays closed to check-ins, and the desk is not asked.
    isAvailableRoom = false;
    SleepObjectiveDestination* bed = sleepPosition.Get();
    if (bed) bed->Reset();
    CustomerMoveOut();
    if (bed) bed->gameObject().SetActive(true);
    if (engine::GameObject* sign = roomSign.Get()) sign->SetActive(false);
    ChangeCleanDestinationStatus(false);
}

void VIPRoomController::ChangeToDirtyRoom() {
    RoomController::ChangeToDirtyRoom();
    isVIPCustomer = false;
}

void VIPObjectiveDestination::Start() {
    SleepObjectiveDestination::Start();
    isVIPRoom = true;
}

void VIPObjectiveDestination::OnLoader(engine::Collider& other) {
    if (!other.CompareTag(kVipTag)) {
        SleepObjectiveDestination::OnLoader(other);
        return;
    }
    Customer* vip = other.gameObject().GetComponent<Customer>();
    RoomController* room = roomController.Get();
    if (!vip || vip->isMoveOut || npc.Get() == &other) return;
    if (room)
        if (RoomActiveEffect* effects = room->RoomActiveEffect()) effects->ChangeObjectState(true);
    LayDown(*vip, ObjectState::Lay);
    npc = &other;
    FillRing();
}
