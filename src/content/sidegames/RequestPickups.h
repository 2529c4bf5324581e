#pragma once
// The special requests' items and their pick-up points in the inn.
//
// RegisterRequestPickups registers the item templates "Props/Requests/SP_1".."SP_3" (a
// pillow, a teapot, a gift box), the monster-coin burst "Effects/MonsterCoinPop", and the
// plan's row kind "SpecialLoader": a pick-up point named by the row's id, for the request
// type of the row's variant ("SP_1" by default), whose stand always shows and whose ring
// and item show while a request of its type runs.
#include <string>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
}

namespace content {

void RegisterRequestPickups();
engine::GameObject& AddRequestPickup(engine::GameObject& parent, engine::Vec3 position,
                                     const std::string& type);

}  // namespace content
