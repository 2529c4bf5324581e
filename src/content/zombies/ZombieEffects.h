#pragma once
// The particle effects of the zombie scenery, registered as "Effects/" + id:
//
//   ZombieFlame   a small fire that licks up a burning zombie (loops)
//   FlameJet      the ball of fire a flame bullet is
//   ZombieBlast   a bomb's flash, fire and smoke
//   ZombiePuff    the grey puff a zombie leaves when it goes
//   LaserGlow     the glowing ends of a laser beam (loops)
//   ShellTrail    the bright streak of a turret's shell (loops)
namespace content {

void RegisterZombieEffects();

}  // namespace content
