#pragma once
// A test scene of the zombie scenery on a lawn: a zone of wandering zombies, a turret post,
// a laser across the far corner, a row of flame jets along the zone's near edge and a
// billiard table set up for a trick shot. Buttons along the top drop a bomb in the zone,
// fire the flames, swing the laser over the zone (and back), bring a new batch, and shoot
// and reset the billiard balls. Start it with `--scene Zombies`.
namespace content {

inline constexpr const char* kZombieScene = "Zombies";
void RegisterZombieScene();

}  // namespace content
