#pragma once
// A built character: the rig laid out for one species and one mesh piece per joint (some
// joints carry none). Pieces are shared by every instance of the species.
#include <array>
#include <string>

#include "content/cast/Rig.h"
#include "engine/render/Mesh.h"

namespace content {

struct CharacterModel {
    std::string id;
    RigLayout layout;
    std::array<engine::MeshPtr, kJointCount> parts{};

    const engine::MeshPtr& part(Joint joint) const { return parts[static_cast<size_t>(joint)]; }
    size_t triangleCount() const;
    // Every piece at rest in model space, with the effects that rest hidden (Zs, Heart)
    // left out.
    engine::Bounds RestBounds() const;
};

}  // namespace content
