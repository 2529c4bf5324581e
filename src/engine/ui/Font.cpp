/*
 * Loads font files through FreeType and turns glyphs into textured quads' data, placing their
 * bitmaps in the shared glyph atlas. Load keeps one Font per path, holding a face, a stroker and
 * two caches in its Impl. Advance and GetGlyph both go through LoadGlyph, which leaves its result
 * in the face's single glyph slot, so that slot has to be read before the next load. Cached glyphs
 * last only as long as the atlas generation they were written in, while cached advances do not
 * depend on the atlas.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {
namespace {

constexpr const char* kDefaultTextPath = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
constexpr const char* kDefaultEmojiPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// LineMetrics, Advance and GetGlyph clamp their size to 1..512 first, so Key and SetSize get a
// positive, bounded number.
constexpr int kMaxPixelSize = 512;

std::string textPath = kDefaultTextPath;
std::string emojiPath = kDefaultEmojiPath;

// One FreeType library for the process; faces keep it alive.
struct Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
    }
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

// Held weakly here and strongly by each Impl, so FreeType shuts down with the last font and starts
// again if another is loaded later.
std::shared_ptr<Library> SharedLibrary() {
    static std::weak_ptr<Library> weak;
    std::shared_ptr<Library> library = weak.lock();
    if (!library) {
        library = std::make_shared<Library>();
        weak = library;
    }
    return library;
}

// A null entry records a path that failed to load; Load returns it without trying the file again.
std::map<std::string, std::shared_ptr<Font>>& Cache() {
    static std::map<std::string, std::shared_ptr<Font>> cache;
    return cache;
}

// Packs the four inputs into separate bits: codepoint from bit 32, size from bit 12, outline in
// bits 1 to 11, bold in bit 0. Size 20 with outline 2 and bold gives a low half of 81920 + 4 + 1 =
// 81925.
uint64_t Key(char32_t codepoint, int pixelSize, int outline, bool bold) {
    return (static_cast<uint64_t>(codepoint) << 32) | (static_cast<uint64_t>(pixelSize) << 12) |
           (static_cast<uint64_t>(outline & 0x7FF) << 1) | (bold ? 1u : 0u);
}

}  // namespace

struct Font::Impl {
    std::shared_ptr<Library> library;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::string path;
    bool color = false;
    int strikePixels = 0;  // the fixed size of a bitmap font
    // No real size is -1, so the first SetSize always reaches FreeType.
    mutable int currentSize = -1;
    // The atlas counts from 1, so a new font sees a mismatch on its first GetGlyph and adopts the
    // current generation.
    mutable uint64_t atlasGeneration = 0;
    mutable std::unordered_map<uint64_t, Glyph> glyphs;
    mutable std::unordered_map<uint64_t, float> advances;

    // The stroker and face must go before the library that made them; the library member is
    // released only after this body has run.
    ~Impl() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }

    // Sets the face's size; bitmap fonts keep their one strike.
    void SetSize(int pixelSize) const {
        if (color || currentSize == pixelSize) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        currentSize = pixelSize;
    }

    // Factor from strike pixels to the size asked for: a strike of 100 drawn at 25 gives 0.25.
    // Outline fonts are rendered at the real size, so theirs is 1.
    float Scale(int pixelSize) const {
        return color && strikePixels > 0 ? float(pixelSize) / strikePixels : 1.0f;
    }

    // In FreeType's 1/64 pixel units: size 22 gives 64, one pixel, and size 44 gives two. The
    // floor of 32 keeps at least half a pixel at small sizes.
    static FT_Pos EmboldenStrength(int pixelSize) { return std::max<FT_Pos>(32, pixelSize * 64 / 22); }

    // Returns false for a codepoint the face lacks (index 0) or a failed load. On success the
    // glyph sits in face->glyph until the next load.
    bool LoadGlyph(char32_t codepoint, int pixelSize, bool bold) const {
        const FT_UInt index = FT_Get_Char_Index(face, codepoint);
        if (index == 0) return false;
        SetSize(pixelSize);
        // Without embedded bitmaps the slot holds an outline, which emboldening and stroking both
        // need.
        const FT_Int32 flags = color ? FT_LOAD_COLOR : FT_LOAD_NO_BITMAP;
        if (FT_Load_Glyph(face, index, flags) != 0) return false;
        if (bold && !color && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&face->glyph->outline, EmboldenStrength(pixelSize));
        return true;
    }

    // Valid only straight after LoadGlyph with the same arguments. Emboldening the outline does
    // not alter the slot's advance, so the extra width is added here; at size 22 bold glyphs step
    // one pixel further.
    float AdvanceOfLoaded(int pixelSize, bool bold) const {
        float advance = face->glyph->advance.x / 64.0f;
        if (bold && !color) advance += EmboldenStrength(pixelSize) / 64.0f;
        return advance * Scale(pixelSize);
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto impl = std::make_unique<Impl>();
    impl->library = SharedLibrary();
    impl->path = path;
    if (!impl->library->handle || FT_New_Face(impl->library->handle, path.c_str(), 0, &impl->face) != 0) {
        // Keeps ~Impl from releasing a face that was never opened.
        impl->face = nullptr;
        log::Error("Cannot load font {}", path);
        cache[path] = nullptr;  // said once; texts without a face draw nothing
        return nullptr;
    }
    FT_Face face = impl->face;
    if (FT_HAS_COLOR(face) && face->num_fixed_sizes > 0) {
        impl->color = true;
        FT_Select_Size(face, 0);
        // y_ppem is in 1/64 pixels. The minimum of 1 keeps Scale from treating the strike as
        // missing.
        impl->strikePixels = std::max(1, static_cast<int>(face->available_sizes[0].y_ppem / 64));
    } else if (!FT_IS_SCALABLE(face)) {
        log::Error("Font {} has neither outlines nor colour bitmaps", path);
        cache[path] = nullptr;
        return nullptr;
    }
    FT_Stroker_New(impl->library->handle, &impl->stroker);
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<Font> font(new Font(std::move(impl)));
    cache[path] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    return Load(textPath);
}
std::shared_ptr<Font> Font::DefaultEmoji() {
    return Load(emojiPath);
}
// Affects later Default and DefaultEmoji calls; fonts already handed out stay as they are.
void Font::SetDefaultPaths(std::string text, std::string emoji) {
    textPath = std::move(text);
    emojiPath = std::move(emoji);
}
// Also forgets failed paths, so they are tried again. Fonts still held elsewhere live on, but a
// new Load of the same path makes a separate object.
void Font::ResetCache() {
    Cache().clear();
    textPath = kDefaultTextPath;
    emojiPath = kDefaultEmojiPath;
}

const std::string& Font::path() const {
    return impl_->path;
}
bool Font::isColor() const {
    return impl_->color;
}
bool Font::HasGlyph(char32_t codepoint) const {
    return FT_Get_Char_Index(impl_->face, codepoint) != 0;
}

Font::Metrics Font::LineMetrics(int pixelSize) const {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    FT_Face face = impl_->face;
    if (impl_->color) {
        const float s = impl_->Scale(pixelSize);
        return {face->size->metrics.ascender / 64.0f * s, face->size->metrics.descender / 64.0f * s,
                face->size->metrics.height / 64.0f * s};
    }
    // The face's metrics belong to its current size, which another call may have changed, so the
    // size is set before they are read.
    impl_->SetSize(pixelSize);
    return {face->size->metrics.ascender / 64.0f, face->size->metrics.descender / 64.0f,
            face->size->metrics.height / 64.0f};
}

// A missing glyph measures 0, and that result is cached too.
float Font::Advance(char32_t codepoint, int pixelSize, bool bold) const {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const uint64_t key = Key(codepoint, pixelSize, 0, bold);
    if (auto it = impl_->advances.find(key); it != impl_->advances.end()) return it->second;
    const float advance =
        impl_->LoadGlyph(codepoint, pixelSize, bold) ? impl_->AdvanceOfLoaded(pixelSize, bold) : 0;
    impl_->advances[key] = advance;
    return advance;
}

// The returned reference points into the cache and stays good while more glyphs are added, but not
// past the first call after the atlas has been cleared, which empties the cache.
const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize, int outlinePixels, bool bold,
                                  bool& atlasFull) const {
    static const Glyph kNone;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    if (impl_->atlasGeneration != atlas.generation()) {
        impl_->glyphs.clear();
        impl_->atlasGeneration = atlas.generation();
    }
    // Colour glyphs have no stroked form; zeroing this before building the key lets all outline
    // widths share one entry.
    if (impl_->color) outlinePixels = 0;
    const uint64_t key = Key(codepoint, pixelSize, outlinePixels, bold);
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;
    if (!impl_->LoadGlyph(codepoint, pixelSize, bold)) return impl_->glyphs[key] = kNone;

    Glyph glyph;
    glyph.advance = impl_->AdvanceOfLoaded(pixelSize, bold);
    glyph.color = impl_->color;
    FT_Face face = impl_->face;
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    float left = 0, top = 0;

    if (impl_->color) {
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return impl_->glyphs[key] = glyph;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        // A blank or unexpected bitmap is cached with its advance but stays invisible, so the pen
        // still moves.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0) return impl_->glyphs[key] = glyph;
        // Scale the strike down by averaging the source texels under each target texel,
        // premultiplied (as FreeType stores them), then store straight alpha.
        const float scale = impl_->Scale(pixelSize);
        const int sw = static_cast<int>(bitmap.width), sh = static_cast<int>(bitmap.rows);
        width = std::max(1, static_cast<int>(std::lround(sw * scale)));
        height = std::max(1, static_cast<int>(std::lround(sh * scale)));
        pixels.resize(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The source ranges meet without gaps: 10 texels into 4 gives 0-2, 2-5, 5-7 and
                // 7-10. When scaling up, the minimum of one texel keeps a range from being empty.
                const int x0 = x * sw / width, x1 = std::max(x0 + 1, (x + 1) * sw / width);
                const int y0 = y * sh / height, y1 = std::max(y0 + 1, (y + 1) * sh / height);
                float b = 0, g = 0, r = 0, a = 0;
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx) {
                        const unsigned char* p = bitmap.buffer + sy * bitmap.pitch + sx * 4;
                        b += p[0], g += p[1], r += p[2], a += p[3];
                    }
                const float n = static_cast<float>((x1 - x0) * (y1 - y0));
                Color32& out = pixels[static_cast<size_t>(y) * width + x];
                // Avoids dividing by zero alpha below.
                if (a <= 0) {
                    out = {255, 255, 255, 0};
                    continue;
                }
                // Dividing the colour sum by the alpha sum undoes the premultiplication, and the
                // texel count cancels out. Four texels with sums c = 200 and a = 400 give colour
                // 128 and alpha 100.
                auto straight = [&](float c) {
                    return static_cast<uint8_t>(std::min(255.0f, c * 255.0f / a + 0.5f));
                };
                out = {straight(r), straight(g), straight(b), static_cast<uint8_t>(a / n + 0.5f)};
            }
        left = face->glyph->bitmap_left * scale;
        top = face->glyph->bitmap_top * scale;
    } else {
        // A copy of the slot's glyph, owned here, which the stroker and renderer then replace in
        // turn.
        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(face->glyph, &shape) != 0) return impl_->glyphs[key] = glyph;
        if (outlinePixels > 0 && impl_->stroker) {
            // The radius is in 1/64 pixels, so an outline of 2 is passed as 128.
            FT_Stroker_Set(impl_->stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&shape, impl_->stroker, 0, 1);  // the outer border, filled
        }
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
            // Rendering failed, so shape is still the unrendered glyph and has to be freed here.
            FT_Done_Glyph(shape);
            return impl_->glyphs[key] = glyph;
        }
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = rendered->bitmap;
        width = static_cast<int>(bitmap.width);
        height = static_cast<int>(bitmap.rows);
        pixels.resize(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(y) * width + x] = {255, 255, 255,
                                                              bitmap.buffer[y * bitmap.pitch + x]};
        left = static_cast<float>(rendered->left);
        top = static_cast<float>(rendered->top);
        // The bitmap belongs to shape, so this waits until the pixels and bearings have been
        // copied.
        FT_Done_Glyph(shape);
    }
    // Blanks such as a space end here, cached with an advance and no atlas space.
    if (width == 0 || height == 0) return impl_->glyphs[key] = glyph;

    const GlyphAtlas::Region region = atlas.Allocate(width, height);
    if (!region.valid) {
        atlasFull = true;
        return kNone;  // not cached: the caller clears the atlas and lays out again
    }
    atlas.Write(region, pixels.data());
    glyph.visible = true;
    glyph.uv = atlas.Uv(region);
    glyph.size = {width, height};
    // top runs from the baseline up to the bitmap's first row, so its lower edge is top - height:
    // a top of 10 and a height of 14 put it at -4, below the baseline.
    glyph.offset = {left, top - height};
    return impl_->glyphs[key] = glyph;
}

}  // namespace engine
