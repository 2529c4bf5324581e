#pragma once
// Where a shape goes inside the model being built: moved, turned and scaled, in that order
// read from the outside in (scale first, then rotation, then position).
#include "engine/base/Math.h"

namespace content {

struct Placement {
    engine::Vec3 position{0};
    engine::Vec3 rotation{0};  // Euler degrees, applied z, x, y like every rotation in the engine
    engine::Vec3 scale{1};

    engine::Mat4 Matrix() const;
};

}  // namespace content
