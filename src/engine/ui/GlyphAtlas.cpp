/*
 * Packs glyph bitmaps left to right on shelves that stack upwards in one texture. Allocate
 * reserves a region, Write fills it and Uv locates it for drawing. Clear restarts the packing and
 * raises the generation, after which earlier regions no longer hold their glyphs.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// Empty texels around each glyph keep linear filtering from bleeding neighbours in.
constexpr int kPadding = 1;
constexpr int kWhiteBlock = 4;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : texture_(std::make_shared<Texture>(kSize, kSize, "glyph atlas")) {
    Clear();
    // Clear has just raised the count to 2; starting at 1 still differs from a new font's 0.
    generation_ = 1;
}

void GlyphAtlas::Clear() {
    std::vector<Color32> pixels(static_cast<size_t>(kSize) * kSize, Color32{255, 255, 255, 0});
    for (int y = 0; y < kWhiteBlock; ++y)
        for (int x = 0; x < kWhiteBlock; ++x)
            pixels[static_cast<size_t>(y) * kSize + x] = {255, 255, 255, 255};
    texture_->SetPixels(std::move(pixels));
    texture_->Apply();
    shelfX_ = kWhiteBlock + kPadding;
    shelfY_ = 0;
    shelfHeight_ = kWhiteBlock;
    ++generation_;
}

Vec2 GlyphAtlas::WhiteUv() const {
    return Vec2(kWhiteBlock * 0.5f / kSize);
}

GlyphAtlas::Region GlyphAtlas::Allocate(int width, int height) {
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    if (w > kSize || h > kSize) return {};
    if (shelfX_ + w > kSize) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kSize) return {};
    // The region excludes its padding: a first 10 by 12 glyph lands at (6, 1), and the shelf moves
    // on from 5 to 17 with height 14.
    Region region{shelfX_ + kPadding, shelfY_ + kPadding, width, height, true};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return region;
}

void GlyphAtlas::Write(const Region& region, const Color32* topDownPixels) {
    if (!region.valid) return;
    for (int row = 0; row < region.height; ++row) {
        const int y = region.y + region.height - 1 - row;  // texture row 0 is the bottom
        for (int x = 0; x < region.width; ++x)
            texture_->SetPixel(region.x + x, y, topDownPixels[static_cast<size_t>(row) * region.width + x]);
    }
    texture_->Apply();
}

Vec4 GlyphAtlas::Uv(const Region& region) const {
    const float s = 1.0f / kSize;
    return {region.x * s, region.y * s, (region.x + region.width) * s, (region.y + region.height) * s};
}

}  // namespace engine
