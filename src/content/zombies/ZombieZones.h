#pragma once
// The zombie zones as scene content: a patch of bare ground beyond the fence that the
// zombies walk on (an island of the navigation mesh of its own, so no zombie can find a
// way into the inn), and what lives on it. Rows of the inn's plan:
//
//   {"kind": "ZombieZone", "id": "ZombieZone_1", "at": [x, z], "size": [w, d]}
//       an auto zone: a batch of zombies wanders the rectangle, hiding from afar
//   {"kind": "ZombiePost", "id": "ZombiePost_1", "at": [x, z], "size": [7, 2]}
//       a turret post: while the player is near, a sentinel zone of 7 by 2 m with its
//       turret 1 m beyond the north edge, shooting the zombies that come at it, renewed
//       every 8 s
//
// "size" is the rectangle the zombies use; their ground reaches 1 m beyond it. With
// "variant": "Road" the zone lies on the road and brings no bare earth of its own.
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace content {

inline constexpr const char* kSentinelPostTemplate = "Zombies/SentinelPost";

struct ZombieGround {
    engine::Vec3 at{0};
    engine::Vec2 size{12, 8};  // the zombies' rectangle, x by z
    unsigned seed = 1;         // where the graves and dead trees stand
    bool earth = true;         // bare earth with graves; false leaves the ground as it is
};

// The ground of a zone under `parent`: the look, the walkable island and a solid floor
// for the ragdolls to land on.
engine::GameObject& AddZombieGround(engine::GameObject& parent, const ZombieGround& ground);
// An auto zone over `size`, with a batch of 4 to 7 zombies.
engine::GameObject& AddAutoZombieZone(engine::GameObject& parent, const engine::Vec3& at, engine::Vec2 size,
                                      bool earth = true);
// The post and its activator; the turret stands 2 m north of `at`.
engine::GameObject& AddZombiePost(engine::GameObject& parent, const engine::Vec3& at, engine::Vec2 size,
                                  bool earth = true);

// Registers the zombie cast, the weapons, the sentinel post and the plan's two rows.
void RegisterZombieZones();

}  // namespace content
