/*
 * Turns a head point and a step into numbered empty anchors under one new root, all sharing one
 * heading.
 */
#include "content/props/Lineup.h"

#include <fmt/format.h>
#include <cmath>

#include "content/props/PropKit.h"

namespace content {

engine::GameObject& AddLineup(engine::GameObject& parent, const Lineup& lineup) {
    engine::GameObject& root = Child(parent, lineup.name);
    // Everyone faces back along the line, toward its head.
    const float facing = std::atan2(-lineup.step.x, -lineup.step.z) * 57.29578f;
    // With the default step, slot 2 stands 2.6 units behind the head; zero slots leave the root
    // empty.
    for (int i = 0; i < lineup.slots; ++i) {
        Child(root, fmt::format("Slot_{}", i),
              {.position = lineup.head + lineup.step * static_cast<float>(i), .rotation = {0, facing, 0}});
    }
    return root;
}

}  // namespace content
