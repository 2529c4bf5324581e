#pragma once
// Test helper: draws canvas batches into an image on the CPU, following the renderer's
// contract for CanvasBatch (canvas pixels, per-command texture, clip rectangle, nested
// stencil masks with alpha cut-off, colour writes on or off, alpha or additive blending),
// so tests can check what a canvas shows and save it as PNG.
#include <string>
#include <vector>

#include "engine/render/DrawLists.h"

namespace testui {

class CanvasRaster {
  public:
    CanvasRaster(int width, int height, engine::Color32 clear);

    // Overlay batches: batch space is pixels of this image.
    void Draw(const engine::CanvasBatch& batch);
    engine::Color32 Pixel(int x, int y) const;  // row 0 at the bottom
    int StencilAt(int x, int y) const;
    bool SavePng(const std::string& path) const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void Triangle(const engine::BatchVertex& a, const engine::BatchVertex& b, const engine::BatchVertex& c,
                  const engine::CanvasCommand& command);

    int width_, height_;
    std::vector<engine::Vec4> color_;  // straight colour, 0..1
    std::vector<int> stencil_;
};

}  // namespace testui
