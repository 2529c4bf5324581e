#pragma once
// A test scene for the staff task framework: a guest room with three messes and a bed, a
// supply shelf with two empty places, a room attendant who cleans the room and a loader
// who fills the shelf. The buttons at the top mess the room up and empty the shelf; the
// staff then walk their task lists by themselves, and the player may lend a hand.
// Start it with `--scene Tasks`.
namespace content {

inline constexpr const char* kTaskScene = "Tasks";
void RegisterTaskScene();

}  // namespace content
