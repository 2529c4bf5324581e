/*
 * Measures a built character from its mesh pieces: the triangles it draws and the box it fills at
 * rest, skipping joints without a piece.
 */
#include "content/cast/CharacterModel.h"

#include <limits>

namespace content {

size_t CharacterModel::triangleCount() const {
    size_t count = 0;
    for (const engine::MeshPtr& mesh : parts)
        if (mesh) count += mesh->triangleCount();
    return count;
}

engine::Bounds CharacterModel::RestBounds() const {
    // Starts inside out, so the first point sets both corners; with no piece to measure it is
    // returned that way.
    engine::Bounds bounds{engine::Vec3(std::numeric_limits<float>::max()),
                          engine::Vec3(std::numeric_limits<float>::lowest())};
    for (size_t i = 0; i < kJointCount; ++i) {
        const auto joint = static_cast<Joint>(i);
        if (!parts[i] || Rig::HiddenAtRest(joint)) continue;
        const engine::Vec3 origin = layout.ModelPosition(joint);
        for (const engine::Vec3& p : parts[i]->positions) bounds.Encapsulate(origin + p);
    }
    return bounds;
}

}  // namespace content
