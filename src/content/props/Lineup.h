#pragma once
// A lineup: numbered places where guests or cars wait, slot 0 at the head.
//
//     <name>
//       Slot_0 .. Slot_n   empty anchors, each turned to face the head of the line
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace content {

struct Lineup {
    std::string name = "Lineup";
    engine::Vec3 head{0};            // slot 0
    engine::Vec3 step{0, 0, -1.3f};  // from one slot to the next
    int slots = 5;
};

engine::GameObject& AddLineup(engine::GameObject& parent, const Lineup& lineup);

}  // namespace content
