/*
 * Turns a staff member's slot level into a row key, then applies that row to the character and its
 * mover.
 */
#include "world/staff/StaffConfig.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "world/progression/ObjectInformationController.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"

namespace staff {

int SlotLevel(const NPCCharacter& character) {
    const auto* slot = character.gameObject().GetComponentInParent<ObjectInformationController>();
    // No slot counts as level 0 and is raised to 1, so the prefix "Room_Cleaner_" gives
    // "Room_Cleaner_1"; level 3 stays 3.
    return std::max(1, slot ? slot->Level() : 0);
}

void LoadStaffRow(NPCCharacter& character, const std::string& prefix) {
    DataConfigLoader* holder = SingletonSceneScript<DataConfigLoader>::TryInstance();
    if (!holder || !holder->NpcDefinitionReader()) return;
    auto row =
        holder->NpcDefinitionReader()->GetNpcDefinitionConfig(prefix + std::to_string(SlotLevel(character)));
    if (!row) return;
    character.config = row;
    // A row speed of 0.5 becomes a walking speed of 5.
    if (auto* mover = character.gameObject().GetComponent<NPCMoveController>())
        mover->SetSpeed(row->speed * kSpeedScale);
}

}  // namespace staff
