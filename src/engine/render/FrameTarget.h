#pragma once
// The renderer's own picture of the frame: a colour buffer with depth and stencil,
// multisampled when asked, and a single-sample copy that is read back and shown. Drawing
// into it rather than into the window keeps the last frame readable after it is shown.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Remakes the buffers when the size or sample count changed. False when the driver
    // refuses the combination; the target then stays unusable until a later call works.
    bool Prepare(int width, int height, int samples);
    // The framebuffer to draw the frame into.
    uint32_t drawFramebuffer() const { return samples_ > 1 ? multisampled_ : resolved_; }
    // Resolves the multisampled picture into the single-sample one.
    void Resolve();
    uint32_t resolvedFramebuffer() const { return resolved_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    bool hasFrame() const { return hasFrame_; }
    void MarkDrawn() { hasFrame_ = true; }
    // The resolved picture, row 0 at the bottom.
    std::vector<Color32> ReadPixels() const;

  private:
    void Destroy();

    int width_ = 0, height_ = 0, samples_ = 0;
    bool hasFrame_ = false;
    uint32_t resolved_ = 0, resolvedColor_ = 0, resolvedDepth_ = 0;
    uint32_t multisampled_ = 0, multisampledColor_ = 0, multisampledDepth_ = 0;
};

}  // namespace engine
