#pragma once
// How the kit writes numbers into its logs: a 3-vector as "(x, y, z)" with two decimals.
#include <string>

#include <fmt/format.h>

#include "engine/base/Math.h"

namespace kit {

inline std::string VectorText(const engine::Vec3& value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

}  // namespace kit
