#pragma once
// A service spot: a place on the floor where a character stands inside a trigger zone
// while a ring fills. Its object tree, which the game's spot code relies on:
//
//     <name>            placed and turned by the row; the spot's facing is its +z
//       Zone            a trigger box standing on the floor: where characters stand and
//                       what staff walk to
//       Ring            the track lying on the floor
//         Fill          a disc that the spot grows from scale (0, 1, 0) to (1, 1, 1)
//
// Spots start shown; their owners hide and show them.
#include <string>

#include "content/models/Palette.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace content {

struct Spot {
    std::string name;
    engine::Vec3 position{0};
    float facing = 0;               // degrees about y
    engine::Vec2 zone{1.4f, 1.4f};  // x by z, the trigger's footprint
    float zoneHeight = 2;
    float ringRadius = 0.7f;
    Paint fill = Paint::Sunflower;
    bool ring = true;  // false: a zone with no ring, such as where a receptionist stands
};

engine::GameObject& AddSpot(engine::GameObject& parent, const Spot& spot);
// Fills `root` as the spot, leaving its name and placement alone.
void BuildSpot(engine::GameObject& root, const Spot& spot);

}  // namespace content
