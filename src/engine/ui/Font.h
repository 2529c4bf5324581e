#pragma once
// A font face read from a file, whose glyphs are rasterised on demand into the shared
// glyph atlas. Outline fonts draw at any pixel size, optionally emboldened, and can give a
// stroked copy of each glyph to draw beneath it as an outline. Colour bitmap fonts (emoji)
// have one fixed size; their glyphs are scaled to the size asked for.
//
// Fonts are cached by path for the life of the process (they hold no game state);
// ResetCache drops them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Font {
  public:
    // Pixel measures of one size.
    struct Metrics {
        float ascender = 0;   // above the baseline
        float descender = 0;  // below it, negative
        float lineHeight = 0;
    };
    // A rasterised glyph; offsets and sizes in pixels, y up from the baseline.
    struct Glyph {
        bool visible = false;  // false for blanks and glyphs that could not be drawn
        float advance = 0;
        Vec2 offset{0};  // lower-left corner of the bitmap from the pen
        Vec2 size{0};
        Vec4 uv{0};  // in the glyph atlas: lower-left, upper-right
        bool color = false;
    };

    // Null when the file cannot be read as a font (the error is logged once per path).
    static std::shared_ptr<Font> Load(const std::string& path);
    // The game's text face and emoji face (system font packages, or the paths set below).
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> DefaultEmoji();
    static void SetDefaultPaths(std::string textPath, std::string emojiPath);
    static void ResetCache();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const;
    bool isColor() const;
    bool HasGlyph(char32_t codepoint) const;
    Metrics LineMetrics(int pixelSize) const;
    // The advance alone, without rasterising (for measuring).
    float Advance(char32_t codepoint, int pixelSize, bool bold) const;
    // Rasterises on first use. `outlinePixels` > 0 gives the stroked outline glyph instead.
    // A glyph that does not fit in the atlas comes back invisible, and `atlasFull` is set.
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize, int outlinePixels, bool bold,
                          bool& atlasFull) const;

  private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
