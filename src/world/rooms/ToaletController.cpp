#include "world/rooms/ToaletController.h"

#include "world/guests/NPCLineupController.h"

bool ToaletController::IsAvailableSlot() const {
    const NPCLineupController* line = npcLineupController.Get();
    return line && !line->IsFullLineup();
}

void ToaletController::AddToLineup(Customer* guest, ObjectState moveState, ObjectState idleState,
                                   float speed) {
    if (NPCLineupController* line = npcLineupController.Get())
        line->AddToLineup(guest, moveState, idleState, speed);
}
