#pragma once
// The GPU copies of meshes and textures on one graphics device: uploaded when first drawn
// and again when their version changes, and freed when the mesh or texture goes. Render
// target textures get a framebuffer with depth and stencil instead of an upload.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class GpuResources {
  public:
    // Vertex attribute locations shared by every shader that draws meshes.
    enum Attribute : uint32_t {
        kPosition = 0,
        kNormal = 1,
        kColor = 2,
        kUv = 3,
        kInstance = 4,  // four columns of the model matrix: 4 to 7
    };

    // A vertex as every mesh is laid out on the GPU.
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color32 color;
        Vec2 uv;
    };

    struct GpuMesh {
        uint32_t vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        uint32_t indexCount = 0;
        Bounds bounds;  // measured from the positions at upload
    };
    struct GpuTarget {
        uint32_t framebuffer = 0;
        uint32_t texture = 0;
        int width = 0, height = 0;
    };

    explicit GpuResources(uint32_t device) : device_(device) {}
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    // The mesh on the GPU, uploaded if its version changed; null when it has nothing to
    // draw. A mesh with out-of-range indices is refused with a logged error.
    const GpuMesh* Upload(Mesh& mesh);
    // A mesh refilled every frame from vertices already in the GPU's layout (moving parts
    // merged on the CPU). `handle` starts at 0 and is kept by the caller between frames;
    // null when there is nothing to draw.
    const GpuMesh* Stream(uint32_t& handle, const std::vector<Vertex>& vertices,
                          const std::vector<uint32_t>& indices);
    // Frees a stream made by Stream and sets its handle back to 0.
    void ReleaseStream(uint32_t& handle);
    // The GL texture to sample: uploaded if its version changed; white for null.
    uint32_t Upload(Texture* texture);
    uint32_t WhiteTexture();
    // The framebuffer that draws into a render target texture.
    GpuTarget Target(Texture& texture);
    // Copies what was drawn into a render target back into its pixels and applies them.
    void ReadBack(Texture& texture);

    // Frees the copies whose mesh or texture is gone.
    void CollectReturned();
    // Frees everything; the context must be current.
    void Clear();

    size_t meshCount() const { return meshes_.size() - freeMeshes_.size(); }
    size_t textureCount() const { return textures_; }

  private:
    struct TargetBuffers {
        uint32_t framebuffer = 0;
        uint32_t depthStencil = 0;
        int width = 0, height = 0;
    };
    void FreeMesh(uint32_t handle);
    uint32_t AllocateMesh();
    void FreeTexture(uint32_t name);
    uint32_t AllocateTexture(Texture& texture);

    uint32_t device_;
    std::deque<GpuMesh> meshes_;  // at handle - 1; a deque, so the pointers handed out stay put
    std::vector<uint32_t> freeMeshes_;
    size_t textures_ = 0;
    std::unordered_map<uint32_t, TargetBuffers> targets_;  // by GL texture
    uint32_t white_ = 0;
};

}  // namespace engine
