/*
 * Stores a texture's CPU pixels in one row-major array whose length is fixed at construction;
 * edits made here leave the version alone, so Apply must follow them.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * height_) {}

Color32 Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // At width 4, pixel (1, 2) is element 2 * 4 + 1 = 9.
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

void Texture::SetPixels(std::vector<Color32> pixels) {
    // An array of the wrong length is dropped whole, which keeps the indexing above in range.
    if (pixels.size() != pixels_.size()) return;
    pixels_ = std::move(pixels);
}

}  // namespace engine
