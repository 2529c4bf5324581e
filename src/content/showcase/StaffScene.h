#pragma once
// A small inn where the hired staff can be watched at work: a lobby with the front desk
// and a spawner, a guest room and a toilet block already built, and the pads of the
// receptionist ("NPC_2"), the first room attendant ("NPC_1"), the storage ("Storage_1")
// and the first toilet supplier ("NPC_4"). The first run starts from a saved game with
// cash enough for all four, past the tutorial. Start it with `--scene Staff`.
namespace content {

inline constexpr const char* kStaffScene = "Staff";
void RegisterStaffScene();

}  // namespace content
