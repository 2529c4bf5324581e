#pragma once
// Ready flat outlines for extrusions, counter-clockwise in the xy plane and centred on the
// origin: signs and bills, coins, leaves, stars and ears.
#include <vector>

#include "engine/base/Math.h"

namespace content {

class Outline {
  public:
    // A rectangle of `size` whose corners are quarter circles of `radius`.
    static std::vector<engine::Vec2> RoundedRect(engine::Vec2 size, float radius, int cornerSegments = 3);
    static std::vector<engine::Vec2> Ellipse(engine::Vec2 size, int segments = 16);
    // Two arcs meeting in a point at each end, along y.
    static std::vector<engine::Vec2> Leaf(engine::Vec2 size, int segmentsPerSide = 5);
    // Pointed at the top, round at the bottom: ears, petals, flames, drops.
    static std::vector<engine::Vec2> Teardrop(engine::Vec2 size, int segments = 10);
    static std::vector<engine::Vec2> Star(int points, float outerRadius, float innerRadius);
};

}  // namespace content
