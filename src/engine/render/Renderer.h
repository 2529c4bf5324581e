#pragma once
// Draws the world each frame, as the last phase of the frame loop: every enabled camera
// in order of depth (render-texture cameras first), with its culling mask, clear and
// target; the mesh renderers, instanced where they share a mesh and material and merged
// where static, culled to each view; the sun with soft ambient light and soft shadows
// from one shadow map fitted to the view; then the world batches and world-space
// canvases, back to front; then the overlay canvases by sorting order. The quality level
// (QualitySettings) sets shadows and multisampling.
//
//     auto device = GraphicsDevice::CreateHeadless(540, 960);
//     auto& renderer = world.AddService<Renderer>(*device);
//     world.Frame(1.0 / 60);
//     renderer.Screenshot("shot.png");
//
// While a renderer exists, Graphics collects batches; without one they are dropped. The
// renderer keeps Camera::ScreenSize equal to the size it draws at (the device's drawable
// pixels), so that points projected by gameplay land where they are drawn; the size from
// before is put back when the renderer goes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Service.h"

namespace engine {

class GraphicsDevice;

// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;  // every draw call: shadows, scene, batches and canvases
    int shadowDrawCalls = 0;
    int canvasDrawCalls = 0;
    int64_t triangles = 0;
    int instances = 0;         // mesh parts drawn (a renderer with two materials counts two)
    int visibleRenderers = 0;  // summed over cameras
    int culledRenderers = 0;   // outside a camera's view or mask, summed over cameras
    int staticBatches = 0;     // merged meshes drawn
    int mergedParts = 0;       // small moving parts merged on the CPU into shared draws, summed over passes
    int cameras = 0;
};

class Renderer : public Service {
  public:
    explicit Renderer(GraphicsDevice& device);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void OnDraw() override;

    // A disabled renderer draws nothing and drops the batches, as if it were not there;
    // the last frame stays readable.
    void SetEnabled(bool enabled);
    bool enabled() const;

    const RenderStats& stats() const;
    GraphicsDevice& device();

    // The last frame as the player sees it, row 0 at the bottom; null before the first.
    TexturePtr ReadPixels();
    // Writes the last frame to a PNG file. False, with a logged error, when there is no
    // frame yet or the file cannot be written.
    bool Screenshot(const std::string& path);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
