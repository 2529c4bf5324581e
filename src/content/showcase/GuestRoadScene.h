#pragma once
// A lobby, the front desk, one guest room and a floor with a navigation mesh, where the
// whole road of a guest runs: guests spawn in the lobby and queue at the desk; the player
// (walked by the stick) serves at the desk, the guest runs to its bed, sleeps, tips and
// leaves, and the room turns dirty. Start it with `--scene GuestRoad`.
//
// The player here is the cast's first skin on a small stick controller of this scene's
// own, with the money magnet and the cleaning reach as trigger children.
namespace content {

inline constexpr const char* kGuestRoadScene = "GuestRoad";
void RegisterGuestRoadScene();

}  // namespace content
