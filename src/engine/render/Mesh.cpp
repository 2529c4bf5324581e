/*
 * Rebuilds a mesh's bounds and smooth normals from its positions and indices.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starts from a real vertex, since a zero box would also take in the origin.
    bounds.min = bounds.max = positions.front();
    for (const Vec3& p : positions) bounds.Encapsulate(p);
    ++version;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = positions[indices[i]];
        const Vec3& b = positions[indices[i + 1]];
        const Vec3& c = positions[indices[i + 2]];
        // Clockwise front faces, as seen in a left-handed space.
        const Vec3 n = glm::cross(b - a, c - a);
        // The cross product keeps its length, so larger triangles weigh more in the shared normal.
        for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    // A vertex with no triangles, or only flat ones, sums to zero and cannot be normalised.
    for (Vec3& n : normals) n = glm::dot(n, n) > 0 ? glm::normalize(n) : kVec3Up;
    ++version;
}

}  // namespace engine
