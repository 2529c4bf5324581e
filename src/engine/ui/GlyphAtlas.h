#pragma once
// The one texture every font's glyphs are drawn into, so that all text (emoji included)
// and nothing else can share a draw. Glyphs are packed on shelves. When the texture is
// full it is wiped and its generation grows: every font forgets its glyphs and every text
// lays itself out again, which keeps the texture the same object for the renderer.
#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {

class GlyphAtlas {
  public:
    static constexpr int kSize = 2048;

    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
        bool valid = false;
    };

    static GlyphAtlas& Shared();

    const TexturePtr& texture() const { return texture_; }
    uint64_t generation() const { return generation_; }
    // Space for a bitmap of this size, or an invalid region when the atlas is full (the
    // caller then calls Clear and lays out again).
    Region Allocate(int width, int height);
    // Copies RGBA pixels, rows from the top as FreeType gives them, into a region.
    void Write(const Region& region, const Color32* topDownPixels);
    // Texture coordinates of a region: lower-left and upper-right.
    Vec4 Uv(const Region& region) const;
    // Texture coordinate of a small opaque white block, for carets drawn with text.
    Vec2 WhiteUv() const;
    void Clear();

  private:
    GlyphAtlas();

    TexturePtr texture_;
    uint64_t generation_ = 1;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
