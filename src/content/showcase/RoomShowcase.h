#pragma once
// A furnished guest room with a guest asleep in its bed, in the garden, seen from the game's
// camera. Start it with `--scene Room`.
namespace content {

inline constexpr const char* kRoomShowcaseScene = "Room";
void RegisterRoomShowcaseScene();

}  // namespace content
