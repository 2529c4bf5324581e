#pragma once
// A test scene of the zombie scenery on a lawn: a zone of wandering zombies, a turret post,
// a laser fence across the far corner and a flame soldier at the edge. Start it with
// `--scene Zombies`.
namespace content {

inline constexpr const char* kZombieScene = "Zombies";
void RegisterZombieScene();

}  // namespace content
