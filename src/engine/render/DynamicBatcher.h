#pragma once
// Merges small moving mesh parts into one world-space vertex list each frame, so that a
// crowd of jointed figures, whose every limb is a mesh of its own, costs one draw call per
// material instead of one per limb. The renderer hands it the parts that share a material
// but not a mesh; parts with many vertices are left to instancing, which is cheaper for them.
#include <cstdint>
#include <vector>

#include "engine/render/GpuResources.h"
#include "engine/render/Mesh.h"

namespace engine {

class DynamicBatcher {
  public:
    // Parts with more vertices than this are drawn instanced rather than copied each frame.
    static constexpr uint32_t kMaxPartVertices = 1024;

    // Whether that part of the mesh is small enough to merge and well formed (one normal a
    // vertex, indices in range).
    static bool Mergeable(const Mesh& mesh, uint32_t firstIndex, uint32_t indexCount);

    void Clear();
    // Appends the part posed by `model`, in world space; a mirroring pose keeps its front
    // faces in front. The part must be Mergeable.
    void Append(const Mesh& mesh, uint32_t firstIndex, uint32_t indexCount, const Mat4& model);

    const std::vector<GpuResources::Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

  private:
    std::vector<GpuResources::Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
