/*
 * A repeating timer fills currentCustomer from the line, and that reference blocks the next guest
 * until ClearCustomer empties it.
 */
#include "world/guests/IceCreamController.h"

#include "world/guests/Customer.h"
#include "world/guests/NPCLineupController.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/ObjectiveLoaderPosition.h"

void IceCreamController::Start() {
    InvokeRepeating([this] { AssignCustomerToTable(); }, kAssignSeconds, kAssignSeconds);
}

void IceCreamController::AssignCustomerToTable() {
    NPCLineupController* line = lineupController.Get();
    ObjectiveLoaderPosition* counter = customerPosition.Get();
    if (currentCustomer || !line || !counter || !line->IsHasNPCAvailable(1)) return;
    currentCustomer = line->MoveToMission(&counter->gameObject());
}

void IceCreamController::PayIceCream() {
    CurrencyStackingController* stack = currencyStackingController.Get();
    Customer* guest = currentCustomer.Get();
    if (!stack) return;
    // The 20 is paid in bills of 5, so four of them, with the stand's own position when there is
    // no guest.
    stack->CreateCash(kPrice, guest ? guest->transform().position() : transform().position(), kBillValue);
}

void IceCreamController::ClearCustomer() {
    // Paid first, since PayIceCream reads the guest's position.
    PayIceCream();
    currentCustomer = nullptr;
}
