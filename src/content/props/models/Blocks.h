#pragma once
// The one shorthand every prop model leans on: a rounded box put down by the middle of its
// bottom face, as furniture is placed on a floor or a shelf.
#include <algorithm>

#include "content/models/MeshBuilder.h"

namespace content {

// A box of `size` whose bottom face is centred on `bottom`. `radius` rounds its edges;
// one segment gives a flat chamfer, two a round edge. Boxes thinner than kSharpBelow stay
// sharp: a bevel that small never shows from the game's camera, and costs 96 triangles.
constexpr float kSharpBelow = 0.09f;
inline void Block(MeshBuilder& b, engine::Vec3 size, engine::Vec3 bottom, Paint paint, float radius = 0.05f,
                  int segments = 1) {
    if (std::min({size.x, size.y, size.z}) < kSharpBelow) radius = 0;
    b.Add(RoundedBox{.size = size, .radius = radius, .segments = segments}, paint,
          {.position = bottom + engine::Vec3(0, size.y * 0.5f, 0)});
}

}  // namespace content
