#pragma once
// A pay pad: a white-outlined floor tile the player stands on while cash flows into it.
// Its object tree, which the pad code relies on:
//
//     <id>              the object's name is the pad's id ("Room_2"); no tag, so that the
//                       pad sensor's exit stops it; starts hidden (inactive)
//                       a trigger box on the object itself: the pad's collider
//       TimerBuild      everything seen
//         Tile          the outlined tile
//         Fill          grows from scale (0, 1, 0) to (1, 1, 1) as the price is paid
//         Icon          an empty anchor in the ring on the tile, for the icon
//         Price         an empty anchor on the front half, for the price label
#include <string>

#include "content/models/Palette.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace content {

struct Pad {
    std::string id;
    engine::Vec3 position{0};
    float facing = 0;
    engine::Vec2 size{2.2f, 2.2f};
    Paint field = Paint::SkyDark;
};

// The pad's trigger reaches this high, so a walking player is always inside it.
constexpr float kPadZoneHeight = 1.5f;

engine::GameObject& AddPad(engine::GameObject& parent, const Pad& pad);
// Fills `root` as the pad (its trigger and what is seen) and hides it; the name and
// placement stay the caller's.
void BuildPad(engine::GameObject& root, const Pad& pad);

}  // namespace content
