#pragma once
// The hardware of the zombie scenery, each a template:
//
//   Weapons/Bullet       a soldier's round: a small solid ball that lives 0.2 s
//   Weapons/Shell        a turret's round; its little blast throws the zombies it passes
//   Weapons/FlameBullet  a ball of fire that sets the zombies it touches alight
//   Weapons/SmallFlame   the fire on a burning zombie, which kills it a second later
//   Weapons/Laser        a beam along its forward axis that kills what it touches
//   Weapons/Bomb         blasts once when it appears: zombies in 5 m fly as ragdolls
//   Weapons/Turret       the sentinel turret: two barrels on a swivel, firing shells
//
// Bullets fly along their muzzle's forward axis (+z); a bullet weighs little, so the
// gun's push of 500 N over one physics step sends it off at about 50 m/s.
namespace content {

inline constexpr const char* kBulletTemplate = "Weapons/Bullet";
inline constexpr const char* kShellTemplate = "Weapons/Shell";
inline constexpr const char* kFlameBulletTemplate = "Weapons/FlameBullet";
inline constexpr const char* kSmallFlameTemplate = "Weapons/SmallFlame";
inline constexpr const char* kLaserTemplate = "Weapons/Laser";
inline constexpr const char* kBombTemplate = "Weapons/Bomb";
inline constexpr const char* kTurretTemplate = "Weapons/Turret";

void RegisterWeapons();

}  // namespace content
