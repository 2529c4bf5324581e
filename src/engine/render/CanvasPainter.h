#pragma once
// Draws what arrives as plain triangles: canvases (overlay or in the world, with clip
// rectangles, stencil masks and material effects) and world batches (particles, lines).
// Used only inside the renderer, with its context current.
#include <cstdint>

#include "engine/render/DrawLists.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class GpuResources;
struct RenderStats;

class CanvasPainter {
  public:
    explicit CanvasPainter(GpuResources& resources);
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    bool valid() const { return program_.valid(); }

    // A world batch, blended over the scene drawn so far.
    void DrawWorldBatch(const WorldBatch& batch, const Mat4& viewProjection, RenderStats& stats);
    // A canvas: an overlay fills the viewport of `targetSize` pixels; a world-space canvas
    // is placed by its matrix and seen through `viewProjection`. The stencil is cleared
    // first, and left with the canvas's masks.
    void DrawCanvas(const CanvasBatch& canvas, const Mat4& viewProjection, Vec2 targetSize,
                    RenderStats& stats);

    // False when a batch's indices point past its vertices or its commands past its
    // indices; such a batch is not drawn.
    static bool IsValid(const std::vector<BatchVertex>& vertices, const std::vector<uint32_t>& indices);

  private:
    void Upload(const std::vector<BatchVertex>& vertices, const std::vector<uint32_t>& indices);
    void ApplyMaterial(const Material* material, const CanvasBatch& canvas, const CanvasCommand& command);

    GpuResources& resources_;
    ShaderProgram program_;
    uint32_t vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace engine
