#pragma once
// The ground of the small test scenes: a lawn `floor` metres across with a sandy yard on it,
// solid to walk on and baked into the navigation mesh.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Scene.h"

namespace content {

struct ShowcaseGround {
    std::string mesh;           // the shared mesh's name
    float floor = 40;           // metres across the walkable square
    engine::Vec2 yard{24, 24};  // the sand, x by z
    engine::Vec3 yardCentre{0, 0, -2};
};

void BuildShowcaseGround(engine::Scene& scene, const ShowcaseGround& ground);

}  // namespace content
