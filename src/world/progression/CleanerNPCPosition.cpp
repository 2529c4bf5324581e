/*
 * Start and OnFillCompleted let the base slot act first and then look for the attendant, so that
 * one made by the base call is found. The other two overrides only pass the call on.
 */
#include "world/progression/CleanerNPCPosition.h"

#include "core/bus/ObserverKey.h"
#include "world/progression/UnlockInfo.h"
#include "world/staff/RoomAttendant.h"

RoomAttendant* CleanerNPCPosition::Attendant() const {
    // Null without an npc or when it carries no RoomAttendant; the callers then start no work.
    return npcCreated ? npcCreated->GetComponent<RoomAttendant>() : nullptr;
}

void CleanerNPCPosition::Start() {
    NpcPosition::Start();
    RoomAttendant* attendant = Attendant();
    // At level 0 or below neither the work starts nor the position is announced.
    if (level <= 0 || !attendant) return;
    attendant->StartWork();
    Observer::Instance().Notify(ObserverKey::UNLOCK_POSITION, UnlockInfo{id, level});
}

void CleanerNPCPosition::OnFillCompleted(bool hasEffect) {
    NpcPosition::OnFillCompleted(hasEffect);
    if (RoomAttendant* attendant = Attendant()) attendant->StartWork();
}

void CleanerNPCPosition::ChangeObjectInformation(const Observer::Payload& payload) {
    NpcPosition::ChangeObjectInformation(payload);
}

void CleanerNPCPosition::OnCreateNpc() {
    NpcPosition::OnCreateNpc();
}
