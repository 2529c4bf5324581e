/*
 * Picks the attendant's row by prefix through the shared staff loader; levelling up stays with
 * NPCCharacter.
 */
#include "world/staff/RoomAttendantStaffStateController.h"

#include "world/staff/StaffConfig.h"

void RoomAttendantStaffStateController::LoadConfig() {
    staff::LoadStaffRow(*this, kRowPrefix);
}

void RoomAttendantStaffStateController::LevelUpCharacter() {
    NPCCharacter::LevelUpCharacter();
}
