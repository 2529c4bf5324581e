#pragma once
// Triangle mesh data on the CPU. Meshes are shared (std::shared_ptr) between every
// renderer that draws them, which is what lets the renderer draw them instanced.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/GpuSlot.h"

namespace engine {

struct Bounds {
    Vec3 min{0}, max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void Encapsulate(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

// A run of the mesh's indices drawn with one material of a renderer.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // one per position
    std::vector<Vec2> uvs;      // empty or one per position
    std::vector<Color> colors;  // empty or one per position (multiplies the material colour)
    std::vector<uint32_t> indices;
    Bounds bounds;
    // Grows with every change, so the renderer knows to upload again.
    uint64_t version = 1;
    // Empty: the whole mesh is one part. Material i of a renderer draws part i; materials
    // beyond the last part draw the last part again, as an overlay.
    std::vector<SubMesh> subMeshes;
    // The renderer's copy; see GpuSlot.
    GpuSlot gpu;

    void RecalculateBounds();
    void RecalculateNormals();
    size_t triangleCount() const { return indices.size() / 3; }
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
