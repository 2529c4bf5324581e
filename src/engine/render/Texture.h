#pragma once
// A texture: RGBA8 pixels kept readable on the CPU, uploaded by the renderer when its
// version changes. Sprites are rectangles of a texture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/GpuSlot.h"

namespace engine {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
};

class Texture {
  public:
    Texture(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }

    // Row 0 is the bottom row.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    const std::vector<Color32>& pixels() const { return pixels_; }
    void SetPixels(std::vector<Color32> pixels);
    // Marks the pixels changed so that the renderer uploads them.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    bool filterLinear = true;
    bool repeat = false;
    bool mipmaps = false;

    // Drawn into by a camera or canvas (see RenderTexture.h): the GPU copy is the
    // truth and the pixels are never uploaded.
    bool renderTarget = false;
    // With `renderTarget`: the renderer copies what it drew back into the pixels after
    // each draw and calls Apply, for portraits and previews read on the CPU.
    bool readBack = false;

    // The renderer's handle; 0 until uploaded. Written by the renderer for information;
    // it keeps its own record in `gpu`.
    uint32_t gpuHandle = 0;
    uint64_t uploadedVersion = 0;
    GpuSlot gpu;

  private:
    int width_, height_;
    std::string name_;
    std::vector<Color32> pixels_;
    uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture in pixels, with nine-slice borders (left, bottom, right, top).
struct Sprite {
    std::string name;
    TexturePtr texture;
    Vec4 rect{0, 0, 0, 0};    // x, y, width, height in pixels
    Vec4 border{0, 0, 0, 0};  // left, bottom, right, top in pixels
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
