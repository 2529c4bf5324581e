#pragma once
// Lays styled runs of text out in a rectangle: picks the face for each character (the
// text face, else the emoji face), breaks lines at spaces (or inside a word too long for a
// line), aligns them, drops the lines that overflow when truncating, and, unless only
// measuring, rasterises the glyphs and their outlines into the atlas. Everything is in
// canvas units; glyphs are rasterised at `pixelScale` screen pixels per unit and snapped
// to that pixel grid so that text stays crisp.
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextLayoutSettings {
    FontPtr font;
    FontPtr emojiFont;  // may be null
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;  // drop lines below the rectangle
    float lineSpacing = 1;
    float pixelScale = 1;
    float outlineWidth = 0;  // canvas units; 0 draws no outline
    float baseAlpha = 1;     // multiplies the alpha of colours chosen by tags
    bool rasterise = true;   // false only measures
};

struct LaidGlyph {
    size_t character = 0;  // its index in the shown text (without markup)
    Vec2 min{0}, max{0};
    Vec4 uv{0};
    Color color;
    bool emoji = false;
    bool hasOutline = false;
    Vec2 outlineMin{0}, outlineMax{0};
    Vec4 outlineUv{0};
};

struct TextLine {
    size_t firstChar = 0, endChar = 0;  // characters of the shown text
    float top = 0, baseline = 0, height = 0, width = 0, left = 0;
};

// Where a caret stands before character i (the last one stands after the text).
struct CaretStop {
    Vec2 bottom{0};
    float height = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLine> lines;
    std::vector<CaretStop> carets;
    Vec2 contentSize{0};  // the widest line (trailing blanks left out) and the lines' height
    float scale = 1;      // applied to every run's size (best fit)
    bool fits = true;     // nothing overflowed the rectangle
    bool atlasFull = false;
};

class TextLayout {
  public:
    static TextLayoutResult Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                                   const Rect& rect, float sizeScale = 1);
    // The largest whole size between min and max (for the base size `fontSize`) at which
    // the text fits; min when none does.
    static TextLayoutResult LayoutBestFit(const std::vector<TextRun>& runs,
                                          const TextLayoutSettings& settings, const Rect& rect,
                                          float fontSize, int minSize, int maxSize);
};

}  // namespace engine
