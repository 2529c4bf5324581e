#pragma once
// Merges the static mesh renderers of a scene into a few large world-space meshes: one per
// material, layer, shadow setting and patch of ground, so that scenery costs a handful of
// draw calls while culling still skips the patches out of view. The sun's shadow map needs
// no materials, so the opaque parts that cast shadows are merged again into one caster mesh
// per layer and patch. The merge is redone only when the set of static renderers, their
// poses or their meshes change.
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;

struct StaticBatch {
    MeshPtr mesh;          // world space
    MaterialPtr material;  // null for a shadow caster, which is drawn only into the shadow map
    int layer = 0;
    bool castShadows = true;  // true only for shadow casters
    bool receiveShadows = true;
    Bounds bounds;
    uint32_t sourceCount = 0;  // renderers merged into it
};

class StaticBatcher {
  public:
    // Side of the square patches of ground (x and z) that batches are split into, in
    // world units: big enough for few draws, small enough to cull.
    static constexpr float kPatchSize = 24;

    // Takes the static renderers to draw this frame; true when the batches were rebuilt.
    bool Update(const std::vector<MeshRenderer*>& statics);
    const std::vector<StaticBatch>& batches() const { return batches_; }
    void Clear();

  private:
    void Rebuild(const std::vector<MeshRenderer*>& statics);

    uint64_t signature_ = 0;
    bool built_ = false;
    std::vector<StaticBatch> batches_;
};

}  // namespace engine
