/*
 * Keeps a laid-out copy of a label's text and turns it into quads for the canvas. CurrentLayout
 * and PopulateMesh compare a key of the inputs with the one stored at the last layout, and on a
 * difference call Relayout, which fills `layout_`, stores the new key and rebuilds `mesh_`.
 * PopulateMesh then copies `mesh_` into the caller's mesh. Measuring for the preferred sizes goes
 * round this cache and leaves it untouched.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

Text::Text() {
    raycastTarget = false;
    color = Color::Hex(0xFFFFFF);
}

const TexturePtr& Text::mainTexture() const {
    return GlyphAtlas::Shared().texture();
}

std::vector<TextRun> Text::Runs() const {
    TextStyle base{color, static_cast<float>(fontSize), false};
    std::vector<TextRun> runs = RichText::Parse(text, base, supportRichText);
    // An empty text still yields one empty run, so the layout takes the height of its single blank
    // line from this label's font size.
    if (runs.empty()) runs.push_back({{}, base, false});
    return runs;
}

TextLayoutSettings Text::Settings(float pixelScale, bool rasterise) const {
    TextLayoutSettings s;
    s.font = font ? font : Font::Default();
    s.emojiFont = emojiFont ? emojiFont : Font::DefaultEmoji();
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    s.truncate = verticalOverflow == VerticalOverflow::Truncate;
    s.lineSpacing = lineSpacing;
    s.pixelScale = pixelScale;
    s.outlineWidth = outline ? outlineWidth : 0;
    s.baseAlpha = color.a;
    s.rasterise = rasterise;
    return s;
}

float Text::CanvasPixelScale() const {
    const Canvas* c = canvas();
    if (!c) return 1;
    return const_cast<Canvas*>(c)->rootCanvas()->scaleFactor();
}

// Whatever changes the layout or the stored quads must be copied here, or the label keeps showing
// its old mesh. `characterOffset` stays out because PopulateMesh applies it afresh on each fill.
Text::Key Text::CurrentKey(float pixelScale) const {
    Key key;
    key.text = text;
    key.font = font.get();
    key.emojiFont = emojiFont.get();
    key.fontSize = fontSize;
    key.alignment = alignment;
    key.horizontal = horizontalOverflow;
    key.vertical = verticalOverflow;
    key.lineSpacing = lineSpacing;
    key.rich = supportRichText;
    key.bestFit = resizeTextForBestFit;
    key.minSize = resizeTextMinSize;
    key.maxSize = resizeTextMaxSize;
    key.outlineWidth = outline ? outlineWidth : 0;
    key.color = color;
    key.outlineColor = outlineColor;
    key.shadowColor = shadowColor;
    key.shadow = shadow;
    key.shadowOffset = shadowOffset;
    key.rect = rectTransform().rect();
    key.pixelScale = pixelScale;
    key.atlas = GlyphAtlas::Shared().generation();
    return key;
}

void Text::Relayout(float pixelScale) {
    // A full atlas is wiped once and the layout redone; other texts notice the new
    // generation and lay themselves out again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const TextLayoutSettings settings = Settings(pixelScale, true);
        const Rect rect = rectTransform().rect();
        const std::vector<TextRun> runs = Runs();
        layout_ = resizeTextForBestFit
                      ? TextLayout::LayoutBestFit(runs, settings, rect, static_cast<float>(fontSize),
                                                  resizeTextMinSize, resizeTextMaxSize)
                      : TextLayout::Layout(runs, settings, rect);
        if (!layout_.atlasFull) break;
        GlyphAtlas::Shared().Clear();
    }
    // The key is taken after the loop, so that it holds the atlas generation left by a wipe. Taken
    // before, it would look stale at once and force another layout on the next call.
    key_ = CurrentKey(pixelScale);
    laidOut_ = true;
    BuildMesh();
}

const TextLayoutResult& Text::CurrentLayout() {
    const float pixelScale = CanvasPixelScale();
    if (!laidOut_ || !(key_ == CurrentKey(pixelScale))) Relayout(pixelScale);
    return layout_;
}

float Text::shownFontSize() {
    return fontSize * CurrentLayout().scale;
}

CaretStop Text::CaretAt(size_t index) {
    const TextLayoutResult& layout = CurrentLayout();
    // A layout has one caret more than it has characters, so the list is empty only when there was
    // no font. A larger index gives the last caret, the one after the final character.
    if (layout.carets.empty()) return {};
    return layout.carets[std::min(index, layout.carets.size() - 1)];
}

std::string Text::plainText() const {
    return RichText::Plain(text, supportRichText);
}

void Text::PopulateMesh(UiMesh& mesh, const MeshContext& context) {
    const float pixelScale = context.pixelScale;
    if (!laidOut_ || !(key_ == CurrentKey(pixelScale))) Relayout(pixelScale);
    // The target mesh may already hold vertices, so the cached indices, which count from 0, are
    // shifted by this base: with 8 vertices present, index 2 becomes 10.
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), mesh_.vertices.begin(), mesh_.vertices.end());
    // The offsets go onto the copied vertices and never into `mesh_`, so they do not add up from
    // one fill to the next. Quad n owns the four vertices from n * 4, which ties `quadCharacters_`
    // to the order of the quads in BuildMesh.
    if (characterOffset)
        for (size_t quad = 0; quad < quadCharacters_.size(); ++quad) {
            const Vec2 offset = characterOffset(quadCharacters_[quad]);
            for (size_t corner = 0; corner < 4; ++corner)
                mesh.vertices[base + quad * 4 + corner].position += offset;
        }
    mesh.indices.reserve(mesh.indices.size() + mesh_.indices.size());
    for (uint32_t index : mesh_.indices) mesh.indices.push_back(base + index);
}

void Text::BuildMesh() {
    mesh_.Clear();
    quadCharacters_.clear();
    const float alpha = color.a;
    size_t character = 0;  // of the glyph being added
    // Adds a quad and its character together, keeping the two lists the same length. `character`
    // is captured by reference, so each loop must set it before calling this.
    auto quad = [&](Vec2 min, Vec2 max, const Vec4& uv, const Color& c) {
        mesh_.AddQuad(min, max, {uv.x, uv.y}, {uv.z, uv.w}, ToColor32(c));
        quadCharacters_.push_back(character);
    };
    // Shadow beneath outline beneath fill, all from the one atlas, so one draw.
    if (shadow) {
        // The label's alpha fades the shadow too: 0.45 at a label alpha of 0.5 gives 0.225.
        const Color c = shadowColor.WithAlpha(shadowColor.a * alpha);
        for (const LaidGlyph& g : layout_.glyphs) {
            character = g.character;
            if (g.hasOutline)
                quad(g.outlineMin + shadowOffset, g.outlineMax + shadowOffset, g.outlineUv, c);
            else
                quad(g.min + shadowOffset, g.max + shadowOffset, g.uv, c);
        }
    }
    if (outline) {
        const Color c = outlineColor.WithAlpha(outlineColor.a * alpha);
        for (const LaidGlyph& g : layout_.glyphs) {
            character = g.character;
            if (g.hasOutline) quad(g.outlineMin, g.outlineMax, g.outlineUv, c);
        }
    }
    for (const LaidGlyph& g : layout_.glyphs) {
        character = g.character;
        // Emoji are drawn in white so that their own colours show, faded by the label's alpha. The
        // other glyphs carry that alpha in `g.color` already, so it is not multiplied in again.
        quad(g.min, g.max, g.uv, g.emoji ? Color{1, 1, 1, alpha} : g.color);
    }
}

// Lays the text out without rasterising, so asking for a size puts no glyphs in the atlas. The
// size is the one at `fontSize`, even under best fit.
float Text::Measure(int axis) const {
    const float pixelScale = CanvasPixelScale();
    TextLayoutSettings settings = Settings(pixelScale, false);
    settings.truncate = false;
    Rect rect = rectTransform().rect();
    if (axis == 0) {
        settings.wrap = false;
        rect.width = 0;
    }
    rect.height = 0;
    return TextLayout::Layout(Runs(), settings, rect).contentSize[axis];
}

float Text::preferredWidth() const {
    return Measure(0);
}
float Text::preferredHeight() const {
    return Measure(1);
}

}  // namespace engine
