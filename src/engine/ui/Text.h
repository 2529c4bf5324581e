#pragma once
// A label: text in the game's bold face with optional outline and drop shadow, aligned in
// its rectangle, wrapped at spaces, optionally shrunk to fit (best fit), with rich text
// markup (see RichText) and emoji from the colour emoji face drawn inline. Anything a
// player typed must be shown with `supportRichText` off, which never reads markup.
//
// The layout is cached and redone only when a setting, the text, the rectangle or the
// screen density changes. Labels do not catch raycasts unless asked to.
#include <functional>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
  public:
    enum class HorizontalOverflow : uint8_t { Wrap, Overflow };
    enum class VerticalOverflow : uint8_t { Truncate, Overflow };

    Text();

    std::string text;
    FontPtr font;       // the default text face when empty
    FontPtr emojiFont;  // the default emoji face when empty
    int fontSize = 40;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    bool outline = false;
    Color outlineColor = Color::Hex(0x2B2B3A);
    float outlineWidth = 3;  // canvas units
    bool shadow = false;
    Color shadowColor = Color::Hex(0x000000, 0.45f);
    Vec2 shadowOffset{3, -4};  // canvas units

    // Moves each character's quads (shadow, outline and fill) by the offset it returns, in
    // canvas units, every time the mesh is filled: for text that moves word by word. The
    // argument is the character's index in the shown text.
    std::function<Vec2(size_t character)> characterOffset;

    const TexturePtr& mainTexture() const override;
    void PopulateMesh(UiMesh& mesh, const MeshContext& context) override;

    // The characters shown, without markup.
    std::string plainText() const;
    // The size used by the last layout (differs from fontSize under best fit).
    float shownFontSize();
    // The layout as shown now, at the canvas's density (laid out again when stale).
    const TextLayoutResult& CurrentLayout();
    // Where a caret stands before character `index` of the shown text, in local space.
    CaretStop CaretAt(size_t index);

    // Unwrapped width and the height when wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;

  private:
    struct Key {
        std::string text;
        const Font* font = nullptr;
        const Font* emojiFont = nullptr;
        int fontSize = 0;
        TextAnchor alignment{};
        HorizontalOverflow horizontal{};
        VerticalOverflow vertical{};
        float lineSpacing = 0;
        bool rich = false, bestFit = false;
        int minSize = 0, maxSize = 0;
        float outlineWidth = -1;
        Color color, outlineColor, shadowColor;
        bool shadow = false;
        Vec2 shadowOffset{0};
        Rect rect;
        float pixelScale = 0;
        uint64_t atlas = 0;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey(float pixelScale) const;
    TextLayoutSettings Settings(float pixelScale, bool rasterise) const;
    std::vector<TextRun> Runs() const;
    float CanvasPixelScale() const;
    void Relayout(float pixelScale);
    float Measure(int axis) const;

    void BuildMesh();

    Key key_;
    TextLayoutResult layout_;
    UiMesh mesh_;                         // the quads of layout_, rebuilt with it
    std::vector<size_t> quadCharacters_;  // the character of each quad of mesh_
    bool laidOut_ = false;
};

}  // namespace engine
