#pragma once
// The zombies and soldier enemies as the zones need them, one template per cast row,
// built on the cast's model ("Zombies/<id>", "Soldiers/<id>"):
//
//     ZombieAgents/<id>, SoldierAgents/<id>
//       <id>                 tag "Zombie": a navigation agent, the mover, the zombie (or
//                            soldier), its ragdoll, a turret target and, last, its character
//         States             Idle, Move, Die (and Fire for soldiers)
//         Model/.../Body     the ragdoll: a kinematic body on the torso, and on the head,
//           Head, ArmL ...   arms and legs, each jointed to the torso
//           HandR/Gun        a soldier's automatic gun with its muzzle
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr std::string_view kZombieAgentPrefix = "ZombieAgents/";
inline constexpr std::string_view kSoldierAgentPrefix = "SoldierAgents/";

// Every zombie agent's template path, in cast order.
std::vector<std::string> ZombieAgentTemplates();
std::vector<std::string> SoldierAgentTemplates();
void RegisterZombieCast();

}  // namespace content
