#pragma once
// The per-level rows of hired staff in the NPC definition table: a staff member reads the row
// of its prefix and its slot's level ("WC_Cleaner_2") and walks at ten times the row's speed.
#include <string>

class NPCCharacter;

namespace staff {

inline constexpr float kSpeedScale = 10;  // metres per second per unit of a row's speed

// The level of the staff slot above the character, at least 1.
int SlotLevel(const NPCCharacter& character);
// Replaces the character's row with prefix + SlotLevel and sets its walking speed. A row the
// table lacks is logged by the reader and the character keeps the row it had.
void LoadStaffRow(NPCCharacter& character, const std::string& prefix);

}  // namespace staff
