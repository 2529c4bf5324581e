#pragma once
// The walking that both kinds of hired staff share: to a service spot's zone, and home to
// where they stood when hired, turned to face the lobby.
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "world/states/NPCMission.h"

namespace staff {

inline constexpr float kTurnHomeSeconds = 0.2f;  // scaled time
inline const engine::Vec3 kHomeFacing{0, 180, 0};

// Where a staff member walks to serve `target`: the zone of its spot, the first zone below
// it, or the object itself.
engine::Vec3 ZonePosition(const engine::GameObject& target);
// Sets the mover's target, starts it and switches the character to Move; `arrived` runs once
// on arrival.
void WalkTo(NPCMission& who, const engine::Vec3& position, std::function<void()> arrived);
// Walks to `home`; on arrival stands Idle and turns to face the lobby.
void WalkHome(NPCMission& who, const engine::Vec3& home);

}  // namespace staff
