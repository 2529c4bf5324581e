/*
 * Places styled text in a rectangle. Layout turns the runs into a flat list of characters with
 * advances, splits that list into lines, gives the lines heights, then sets baselines, carets and
 * glyph quads from the top down. Character indices stay the same throughout, which lets lines,
 * carets and glyphs refer to each other. LayoutBestFit repeats the measuring part at several sizes
 * before one final layout.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kVariationText = 0xFE0E, kVariationEmoji = 0xFE0F, kZeroWidthJoiner = 0x200D;
constexpr char32_t kMissingGlyph = U'?';

// One entry per code point of the runs, invisible ones included. It points into the runs and the
// fonts, so both must outlive the list.
struct Char {
    char32_t cp;
    const TextRun* run;
    const Font* face;
    int pixels;
    float advance;  // canvas units
};

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
bool IsInvisible(char32_t c) {
    return c == kVariationText || c == kVariationEmoji || c == kZeroWidthJoiner || c == U'\r';
}

// Rounds to a whole screen pixel: 10.3 at a scale of 2 is 20.6 pixels, which becomes 21 and so
// 10.5 units.
float Snap(float v, float pixelScale) {
    return std::round(v * pixelScale) / pixelScale;
}

}  // namespace

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& s,
                                    const Rect& rect, float sizeScale) {
    TextLayoutResult result;
    result.scale = sizeScale;
    if (!s.font) return result;
    const float ps = std::max(s.pixelScale, 1e-3f);
    // Glyphs are sized in whole screen pixels: size 40 at `sizeScale` 0.5 and a pixel scale of 1.5
    // gives 30. Advances are divided by `ps` again, so layout works in canvas units.
    auto pixelsOf = [&](float size) {
        return std::clamp(static_cast<int>(std::lround(size * sizeScale * ps)), 1, 512);
    };

    // Characters with their face and advance.
    std::vector<Char> chars;
    for (const TextRun& run : runs)
        for (char32_t cp : run.text) {
            const int px = pixelsOf(run.style.size);
            const Font* face = s.font.get();
            char32_t shown = cp;
            if (cp == U'\t') shown = U' ';
            // Joiners and variation marks keep an entry of no width; dropping them would shift the
            // index of each character after them.
            if (IsInvisible(cp)) {
                chars.push_back({cp, &run, face, px, 0});
                continue;
            }
            if (cp != U'\n' && !face->HasGlyph(shown)) {
                if (s.emojiFont && s.emojiFont->HasGlyph(shown))
                    face = s.emojiFont.get();
                else
                    shown = kMissingGlyph;
            }
            const float advance = cp == U'\n' ? 0 : face->Advance(shown, px, run.style.bold) / ps;
            chars.push_back({shown, &run, face, px, advance});
        }

    // Lines: greedy, breaking after the last blank that fits, else inside the word.
    const bool wrap = s.wrap && rect.width > 0;
    std::vector<TextLine> lines;
    size_t start = 0;
    // `<=` lets an empty text, or one ending in a newline, produce a last empty line where a caret
    // can stand. A `next` of size + 1 marks that no line follows.
    while (start <= chars.size()) {
        TextLine line;
        line.firstChar = start;
        float width = 0;
        size_t breakAt = SIZE_MAX;  // the first character of the next line after a blank
        size_t i = start;
        size_t next = chars.size() + 1;
        for (; i < chars.size(); ++i) {
            const Char& c = chars[i];
            if (c.cp == U'\n') {
                next = i + 1;
                break;
            }
            // Blanks never cause a break, so they may hang past the edge. With a width of 100 and
            // advances of 30, "ab cd" breaks at c (90 + 30) and returns to the character after the
            // blank, while "abcd" breaks before d. `i > start` keeps at least one character per
            // line, without which a glyph wider than the rectangle would loop forever.
            if (wrap && !IsBlank(c.cp) && width + c.advance > rect.width + 1e-3f && i > start) {
                next = breakAt != SIZE_MAX ? breakAt : i;
                break;
            }
            width += c.advance;
            if (IsBlank(c.cp)) breakAt = i + 1;
        }
        if (i == chars.size()) next = chars.size() + 1;
        line.endChar = std::min(next == chars.size() + 1 ? chars.size() : next, chars.size());
        if (line.endChar > line.firstChar && chars[line.endChar - 1].cp == U'\n') --line.endChar;
        // The width without trailing blanks.
        float shown = 0, running = 0;
        for (size_t k = line.firstChar; k < line.endChar; ++k) {
            running += chars[k].advance;
            if (!IsBlank(chars[k].cp)) shown = running;
        }
        line.width = shown;
        lines.push_back(line);
        if (next > chars.size()) break;
        start = next;
    }

    // Heights from the faces on each line.
    const TextRun* firstRun = runs.empty() ? nullptr : &runs.front();
    const int basePixels = pixelsOf(firstRun ? firstRun->style.size : 40);
    std::vector<Vec2> ascentDescent(lines.size());
    float total = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        TextLine& line = lines[l];
        int tallest = 0;
        for (size_t k = line.firstChar; k < line.endChar; ++k) tallest = std::max(tallest, chars[k].pixels);
        // A line with no characters takes the size of its newline, or of the first run when it
        // stands at the end of the text.
        if (tallest == 0) tallest = line.firstChar < chars.size() ? chars[line.firstChar].pixels : basePixels;
        // Metrics come from the main font even where a glyph uses the emoji face, so an emoji does
        // not change the line height.
        const Font::Metrics m = s.font->LineMetrics(tallest);
        ascentDescent[l] = {m.ascender / ps, m.descender / ps};
        line.height = m.lineHeight / ps * s.lineSpacing;
        total += line.height;
    }
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    // A width of 0 or less sets no limit, matching `wrap` above. Dropping lines below does not
    // turn `fits` true again.
    result.fits = widest <= rect.width + 1e-3f || rect.width <= 0;
    if (total > rect.height + 1e-3f) {
        result.fits = false;
        if (s.truncate)
            while (!lines.empty() && total > rect.height + 1e-3f) {
                total -= lines.back().height;
                lines.pop_back();
            }
    }

    // Placement.
    const float vertical = VerticalAlignmentFromTop(s.alignment);
    const float horizontal = HorizontalAlignment(s.alignment);
    // y grows upward. With a height of 100, a total of 60 and middle alignment, the first line
    // starts 20 below the top. Text taller than the rectangle makes the slack negative, so middle
    // alignment spills equally at both ends.
    float top = rect.y + rect.height - (rect.height - total) * vertical;
    result.carets.assign(chars.size() + 1, CaretStop{});
    widest = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        TextLine& line = lines[l];
        const float ascent = ascentDescent[l].x, descent = ascentDescent[l].y;
        line.top = top;
        // The spare height is split above and below the glyphs. The descent is negative: a height
        // of 50 with ascent 30 and descent -10 leaves 10 spare, so the baseline lies 35 below the
        // top.
        line.baseline = Snap(top - (line.height - (ascent - descent)) * 0.5f - ascent, ps);
        line.left = Snap(rect.x + (rect.width - line.width) * horizontal, ps);
        widest = std::max(widest, line.width);
        float pen = line.left;
        // Carets run on to the start of the next line, so a newline gets one at the end of its
        // line. After truncation, the carets of dropped characters gather at the end of the last
        // line kept.
        const size_t caretEnd = l + 1 < lines.size() ? lines[l + 1].firstChar : chars.size() + 1;
        for (size_t k = line.firstChar; k < caretEnd && k <= chars.size(); ++k) {
            result.carets[k] = {{pen, line.baseline + descent}, ascent - descent};
            if (k < line.endChar) pen += chars[k].advance;
        }
        if (s.rasterise)
            for (size_t k = line.firstChar; k < line.endChar; ++k) {
                const Char& c = chars[k];
                const float x = result.carets[k].bottom.x;
                if (IsBlank(c.cp) || IsInvisible(c.cp)) continue;
                const bool bold = c.run->style.bold;
                const Font::Glyph& g = c.face->GetGlyph(c.cp, c.pixels, 0, bold, result.atlasFull);
                if (!g.visible) continue;
                LaidGlyph laid;
                laid.character = k;
                laid.emoji = g.color;
                laid.min = {Snap(x + g.offset.x / ps, ps), line.baseline + g.offset.y / ps};
                laid.max = laid.min + g.size / ps;
                laid.uv = g.uv;
                const Color& styled = c.run->style.color;
                // A colour from a tag lacks the label's alpha, so it is multiplied in here; the
                // base colour already has it.
                laid.color = c.run->tagColor ? styled.WithAlpha(styled.a * s.baseAlpha) : styled;
                const int outlinePixels = static_cast<int>(std::lround(s.outlineWidth * ps));
                // Colour glyphs get no outline. For the others the width is at least one pixel,
                // since 0 asks GetGlyph for the plain fill.
                if (s.outlineWidth > 0 && !g.color) {
                    const Font::Glyph& o =
                        c.face->GetGlyph(c.cp, c.pixels, std::max(1, outlinePixels), bold, result.atlasFull);
                    if (o.visible) {
                        laid.hasOutline = true;
                        laid.outlineMin = {Snap(x + o.offset.x / ps, ps), line.baseline + o.offset.y / ps};
                        laid.outlineMax = laid.outlineMin + o.size / ps;
                        laid.outlineUv = o.uv;
                    }
                }
                result.glyphs.push_back(laid);
            }
        top -= line.height;
    }
    result.contentSize = {widest, total};
    result.lines = std::move(lines);
    return result;
}

// Searches whole sizes by halving the range, taking it that a size fits whenever a larger one
// does. When none fits, the smallest is used. Sizes set within runs shrink or grow in proportion,
// as the result is applied as a scale.
TextLayoutResult TextLayout::LayoutBestFit(const std::vector<TextRun>& runs,
                                           const TextLayoutSettings& settings, const Rect& rect,
                                           float fontSize, int minSize, int maxSize) {
    if (fontSize <= 0) fontSize = 1;
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    TextLayoutSettings measure = settings;
    measure.rasterise = false;
    measure.truncate = false;
    int lo = minSize, hi = maxSize, best = minSize;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        // From 10 to 40 with a font size of 40, the first try is 25, a scale of 0.625; if it fits
        // 33 comes next, otherwise 17.
        if (Layout(runs, measure, rect, mid / fontSize).fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return Layout(runs, settings, rect, best / fontSize);
}

}  // namespace engine
