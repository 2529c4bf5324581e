/*
 * Moves waiting guests from the line into free stalls, at most one on each pass of an endless
 * routine. Start launches that routine and, separately, the timer that opens the block. A pass
 * finds a stall first, then takes a guest from the line and assigns it to that stall.
 */
#include "world/rooms/ToaletController.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/scene/GameObject.h"
#include "world/guests/Customer.h"
#include "world/guests/NPCLineupController.h"
#include "world/rooms/ToaletDestination.h"
#include "world/rooms/ToaletStateController.h"

void ToaletController::Start() {
    StartRoutine(MoveCustomerToFrontDesk());
    DelayedCall(kOpenRealSeconds, [this] {
        // The flag is set after the notice, so an observer that runs during Notify still reads the
        // block as not available.
        Observer::Instance().Notify(ObserverKey::ADD_SLOT_ROOM);
        isAvailable = true;
    });
}

bool ToaletController::IsAvailableSlot() const {
    const NPCLineupController* line = npcLineupController.Get();
    return line && !line->IsFullLineup();
}

void ToaletController::AddToLineup(Customer* guest, ObjectState moveState, ObjectState idleState,
                                   float speed) {
    if (NPCLineupController* line = npcLineupController.Get())
        line->AddToLineup(guest, moveState, idleState, speed);
}

ToaletStateController* ToaletController::GetAvailableToaletState() const {
    // This search and GetFillToaletState split the free stalls by isFillState, so a stall waiting
    // for supplies is not offered to a guest.
    for (const engine::Ref<ToaletStateController>& ref : toaletControllers)
        if (ToaletStateController* stall = ref.Get(); stall && !stall->isFillState && stall->IsFree())
            return stall;
    return nullptr;
}

ToaletStateController* ToaletController::GetFillToaletState() const {
    for (const engine::Ref<ToaletStateController>& ref : toaletControllers)
        if (ToaletStateController* stall = ref.Get(); stall && stall->isFillState && stall->IsFree())
            return stall;
    return nullptr;
}

void ToaletController::SendNextGuest() {
    ToaletStateController* stall = GetAvailableToaletState();
    NPCLineupController* line = npcLineupController.Get();
    // The stall, the line and the use spot are all checked before MoveToMission, so no guest is
    // called forward without a place to go.
    if (!stall || !line || !line->IsHasNPCAvailable(1)) return;
    ToaletDestination* use = stall->ToaletDestination();
    if (!use) return;
    Customer* guest = line->MoveToMission(&use->GetObjectiveLoaderTransform().gameObject());
    if (guest) stall->AsignCharacter(guest->CharacterState());
}

engine::Routine ToaletController::MoveCustomerToFrontDesk() {
    // Passes come at about 2, 3.5 and 5 scaled seconds. With two free stalls and three guests
    // waiting, the third stays in line until a later pass finds a stall free.
    co_await engine::Seconds(kFirstSendSeconds);
    while (true) {
        SendNextGuest();
        co_await engine::Seconds(kSendSeconds);
    }
}
