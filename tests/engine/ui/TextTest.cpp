/*
 * Tests text from raw bytes to drawn quads: UTF-8 decoding, markup parsing, line layout, best fit,
 * the glyph atlas and the mesh a label produces. Markup is parsed into styled runs, the runs are
 * laid out into lines and glyphs, and a Text label turns these into vertices. The layout tests
 * either call TextLayout directly with the fixture's settings or go through a Text component under
 * the fixture's canvas. Wrapping limits are measured with the same font at run time and not
 * written as fixed numbers.
 */
#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace testui {
namespace {

// One stretch of text in a single style. tagColor tells a colour set by a tag from the base colour
// even when both are white, as in the unclosed #FFF case.
struct RunExpect {
    std::string text;
    unsigned rgb;  // 0xFFFFFF for the base white
    bool tagColor;
    float size;
    bool bold;
};
struct ParseCase {
    std::string markup;
    bool rich;
    std::vector<RunExpect> runs;
};

// A tag that is unknown, has a bad value or closes nothing stays in the text as written. An
// unclosed tag lasts to the end, and closing an inner tag restores only its own property: after
// </b> the second letter is still red. Text that ends up in the same style forms one run, so the
// noparse case expects a single "<b>!".
TEST(RichTextTest, ParsesKnownTagsAndShowsEverythingElseAsWritten) {
    const float b = 40;
    const ParseCase cases[] = {
        {"<color=#FF581C>12</color> gems",
         true,
         {{"12", 0xFF581C, true, b, false}, {" gems", 0xFFFFFF, false, b, false}}},
        {"<b>Big</b><size=60>X</size>",
         true,
         {{"Big", 0xFFFFFF, false, b, true}, {"X", 0xFFFFFF, false, 60, false}}},
        {"<color=red><b>a</b>b</color>",
         true,
         {{"a", 0xFF0000, true, b, true}, {"b", 0xFF0000, true, b, false}}},
        {"a <wrong> b", true, {{"a <wrong> b", 0xFFFFFF, false, b, false}}},
        {"</color>x", true, {{"</color>x", 0xFFFFFF, false, b, false}}},
        {"<color=#GGGGGG>x</color>", true, {{"<color=#GGGGGG>x</color>", 0xFFFFFF, false, b, false}}},
        {"<size=-4>x", true, {{"<size=-4>x", 0xFFFFFF, false, b, false}}},
        {"<color=#FFF>open", true, {{"open", 0xFFFFFF, true, b, false}}},
        {"<noparse><b></noparse>!", true, {{"<b>!", 0xFFFFFF, false, b, false}}},
        {"<color=#FF0000>Bob</color>", false, {{"<color=#FF0000>Bob</color>", 0xFFFFFF, false, b, false}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.markup);
        const auto runs = RichText::Parse(c.markup, {Color::Hex(0xFFFFFF), b, false}, c.rich);
        // Asserted, not just expected, because the loop below indexes both lists by the same i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(Utf8::Encode(runs[i].text), c.runs[i].text);
            // Compared as 8-bit channels, so tiny differences between float colours do not matter.
            EXPECT_EQ(ToColor32(runs[i].style.color), ToColor32(Color::Hex(c.runs[i].rgb)));
            EXPECT_EQ(runs[i].tagColor, c.runs[i].tagColor);
            EXPECT_EQ(runs[i].style.size, c.runs[i].size);
            EXPECT_EQ(runs[i].style.bold, c.runs[i].bold);
        }
    }
}

// A name typed by a player and embedded in rich text shows exactly as typed, whatever it
// tries to open or close.
TEST(RichTextTest, EscapedTextNeverBecomesMarkup) {
    for (std::string typed :
         {"</noparse><color=#FF0000>Evil", "<b>", "a<b", "<<noparse>>", "</color></size>"}) {
        SCOPED_TRACE(typed);
        const std::string line = "<color=#FFD23F>" + RichText::Escape(typed) + "</color> joined";
        // The base style can be left at its defaults, since the colour checked below comes from
        // the tag around the name.
        const auto runs = RichText::Parse(line, {}, true);
        ASSERT_FALSE(runs.empty());
        // The whole name must sit in the first run: an escape that let a tag through would split
        // it or change its text, and a leftover helper tag would show up here.
        EXPECT_EQ(Utf8::Encode(runs[0].text), typed);
        EXPECT_EQ(ToColor32(runs[0].style.color), ToColor32(Color::Hex(0xFFD23F)));
        EXPECT_EQ(RichText::Plain(line, true), typed + " joined");
    }
}

// 0xC3 announces a second byte that never comes, so it is replaced alone and the "a" before it
// survives. The overlong and surrogate sequences are three bytes each yet yield one replacement,
// not three. The name is 8 bytes but 4 characters: the first PopBack drops the cat's four bytes,
// the second the two of "ë", and Prefix likewise counts characters.
TEST(Utf8Test, BrokenBytesReadAsReplacementAndEditingKeepsWholeCharacters) {
    EXPECT_EQ(Utf8::Decode("a\xC3"), (std::u32string{U'a', Utf8::kReplacement}));
    EXPECT_EQ(Utf8::Decode("\xE0\x80\x80"), std::u32string(1, Utf8::kReplacement)) << "overlong";
    EXPECT_EQ(Utf8::Decode("\xED\xA0\x80"), std::u32string(1, Utf8::kReplacement)) << "surrogate";
    std::string name = "Zoë🐱";
    EXPECT_EQ(Utf8::Length(name), 4u);
    ASSERT_TRUE(Utf8::PopBack(name));
    EXPECT_EQ(name, "Zoë");
    ASSERT_TRUE(Utf8::PopBack(name));
    EXPECT_EQ(name, "Zo");
    EXPECT_EQ(Utf8::Prefix("Zoë🐱", 3), "Zoë");
}

class TextLayoutTest : public UiTest {
  protected:
    TextLayoutTest() { root = &MakeCanvas()->gameObject(); }

    // TextLayout is called directly here, so both faces are filled in by hand. Wrapping and
    // truncation stay at their defaults, which the tests below rely on being on.
    TextLayoutSettings Settings() const {
        TextLayoutSettings s;
        s.font = Font::Default();
        s.emojiFont = Font::DefaultEmoji();
        return s;
    }
    static std::vector<TextRun> Runs(const std::string& text, float size = 40) {
        return RichText::Parse(text, {Color::Hex(0xFFFFFF), size, false}, true);
    }
    // Line bounds are half-open and count decoded characters of the text without its markup, so
    // the string is stripped and decoded before slicing. For "aaa bbb ccc" a line from 0 to 8
    // gives "aaa bbb ". A forced line break falls outside both of its lines.
    static std::vector<std::string> LineTexts(const std::string& text, const TextLayoutResult& r) {
        const std::u32string chars = Utf8::Decode(RichText::Plain(text, true));
        std::vector<std::string> lines;
        for (const TextLine& line : r.lines)
            lines.push_back(Utf8::Encode(chars.substr(line.firstChar, line.endChar - line.firstChar)));
        return lines;
    }
    // The rectangle passed is empty, so wrapping and truncation must be off or they would apply to
    // a box with no room. Rasterising is off because only the size is wanted.
    float Width(const std::string& text) {
        TextLayoutSettings s = Settings();
        s.wrap = false;
        s.truncate = false;
        s.rasterise = false;
        return TextLayout::Layout(Runs(text), s, {}).contentSize.x;
    }
    GameObject* root;
};

TEST_F(TextLayoutTest, FacesAreFoundAndMetricsAreSane) {
    ASSERT_NE(Font::Default(), nullptr) << "the text face from the font package";
    ASSERT_NE(Font::DefaultEmoji(), nullptr);
    EXPECT_FALSE(Font::Default()->isColor());
    EXPECT_TRUE(Font::DefaultEmoji()->isColor());
    const Font::Metrics m = Font::Default()->LineMetrics(40);
    EXPECT_GT(m.ascender, 20);
    EXPECT_LT(m.descender, 0);
    EXPECT_GT(m.lineHeight, m.ascender * 0.8f);
    EXPECT_GT(Width("WWW"), Width("iii"));
    // Twice the size of 40 should be about twice as wide; 1.9 leaves room for rounding.
    EXPECT_GT(Width("<size=80>ab</size>"), Width("ab") * 1.9f);
}

TEST_F(TextLayoutTest, AMissingFaceIsReportedOnceAndDrawsNothing) {
    // Errors are compared as a difference, so those logged earlier do not count. The second load
    // of the same path must add none.
    const uint64_t errors = log::ErrorCount();
    Text* label = Element("Label", root, {0.5f, 0.5f}, {0, 0}, {600, 100})->AddComponent<Text>();
    label->font = Font::Load("/nonexistent/face.otf");
    label->font = Font::Load("/nonexistent/face.otf");
    label->text = "hello";
    EXPECT_EQ(label->font, nullptr);
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    EXPECT_EQ(label->CurrentLayout().glyphs.size(), 5u)
        << "an empty font field falls back to the default face";
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndInsideWordsTooLongForALine) {
    const std::string text = "aaa bbb ccc";
    const float twoWords = Width("aaa bbb");
    // The 2 extra units absorb rounding without making room for "ccc". The height of 500 keeps
    // truncation out of the result.
    const TextLayoutResult r = TextLayout::Layout(Runs(text), Settings(), {0, 0, twoWords + 2, 500});
    EXPECT_EQ(LineTexts(text, r), (std::vector<std::string>{"aaa bbb ", "ccc"}));
    EXPECT_NEAR(r.lines[0].width, twoWords, 0.01f) << "the trailing blank does not count";

    const std::string word = "abcdefghijkl";
    const float narrow = Width("abcd") + 1;
    const TextLayoutResult broken = TextLayout::Layout(Runs(word), Settings(), {0, 0, narrow, 500});
    ASSERT_GE(broken.lines.size(), 3u);
    std::string joined;
    for (const std::string& line : LineTexts(word, broken)) joined += line;
    // Breaking inside a word must neither lose a letter nor add one such as a hyphen.
    EXPECT_EQ(joined, word);
    for (const TextLine& line : broken.lines) EXPECT_LE(line.width, narrow);

    const std::string forced = "one\ntwo";
    EXPECT_EQ(LineTexts(forced, TextLayout::Layout(Runs(forced), Settings(), {0, 0, 1000, 500})),
              (std::vector<std::string>{"one", "two"}));
}

TEST_F(TextLayoutTest, TruncatesLinesBelowTheRectangleUnlessOverflowing) {
    const std::string text = "first\nsecond\nthird";
    const float lineHeight = Font::Default()->LineMetrics(40).lineHeight;
    TextLayoutSettings s = Settings();
    // One line fits in 1.5 line heights, while the second would end at 2. The width is ample, so
    // only the written breaks make lines.
    const TextLayoutResult cut = TextLayout::Layout(Runs(text), s, {0, 0, 1000, lineHeight * 1.5f});
    EXPECT_EQ(cut.lines.size(), 1u);
    EXPECT_FALSE(cut.fits);
    s.truncate = false;
    EXPECT_EQ(TextLayout::Layout(Runs(text), s, {0, 0, 1000, lineHeight * 1.5f}).lines.size(), 3u);
}

// Best fit picks the largest whole size that fits: one more would not.
TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const std::string text = "Collect all the coins before the bus leaves";
    const Rect box{0, 0, 400, 120};
    // Base size 40, allowed range 10 to 90. The result is a scale on the base, so a size of 30
    // would come back as 0.75.
    const TextLayoutResult fitted = TextLayout::LayoutBestFit(Runs(text), Settings(), box, 40, 10, 90);
    const int size = static_cast<int>(std::lround(40 * fitted.scale));
    // Strictly inside the range, so the size was found by fitting and not by stopping at a limit.
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 90);
    EXPECT_TRUE(fitted.fits);
    TextLayoutSettings measure = Settings();
    measure.rasterise = false;
    EXPECT_FALSE(TextLayout::Layout(Runs(text), measure, box, (size + 1) / 40.0f).fits);
    // A single letter would fit at more than 90, so the upper limit decides: 90 / 40 = 2.25.
    EXPECT_EQ(TextLayout::LayoutBestFit(Runs("x"), Settings(), box, 40, 10, 90).scale * 40, 90);
}

// Emoji come from the colour face, as coloured texels in the shared atlas; the text's own
// colour does not tint them.
TEST_F(TextLayoutTest, EmojiAreDrawnInColourFromTheSameAtlas) {
    Text* label = Element("Label", root, {0.5f, 0.5f}, {0, 0}, {600, 100})->AddComponent<Text>();
    label->text = "Tip 💎";
    label->color = Color::Hex(0x203040);
    const TextLayoutResult& layout = label->CurrentLayout();
    // T, i, p and the gem: the blank takes up width but yields no glyph.
    ASSERT_EQ(layout.glyphs.size(), 4u);
    const LaidGlyph& emoji = layout.glyphs.back();
    EXPECT_TRUE(emoji.emoji);
    EXPECT_FALSE(layout.glyphs[0].emoji);
    // Laying out the label above is what puts its glyphs in the atlas, so the texels are read only
    // after it.
    const Texture& atlas = *GlyphAtlas::Shared().texture();
    int blue = 0, opaque = 0;
    // uv holds the minimum corner in x, y and the maximum in z, w as fractions of the atlas; times
    // kSize they become texel positions.
    for (int y = int(emoji.uv.y * GlyphAtlas::kSize); y < int(emoji.uv.w * GlyphAtlas::kSize); ++y)
        for (int x = int(emoji.uv.x * GlyphAtlas::kSize); x < int(emoji.uv.z * GlyphAtlas::kSize); ++x) {
            const Color32 texel = atlas.GetPixel(x, y);
            opaque += texel.a > 200;
            // Only solid texels count, so faint edge pixels do not blur the ratio. With 400 solid
            // texels, more than 100 must be clearly bluer than red.
            blue += texel.a > 200 && texel.b > texel.r + 60;
        }
    EXPECT_GT(opaque, 200);
    EXPECT_GT(blue, opaque / 4) << "the gem is blue";
    UiMesh mesh;
    label->PopulateMesh(mesh, MeshContext{});
    // White vertices leave the texels as they are. Without an outline the quads follow glyph
    // order, so the gem's come last and the T's first.
    EXPECT_EQ(mesh.vertices.back().color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(mesh.vertices.front().color, ToColor32(label->color));
}

TEST_F(TextLayoutTest, AlignmentCentresTheTextAndOutlinesDrawBeneath) {
    Text* label = Element("Label", root, {0.5f, 0.5f}, {0, 0}, {800, 200})->AddComponent<Text>();
    label->text = "Welcome";
    label->fontSize = 64;
    label->alignment = TextAnchor::MiddleCenter;
    label->outline = true;
    const TextLayoutResult& layout = label->CurrentLayout();
    // Starts inside out, so the first glyph sets both corners.
    Vec2 lo(1e9f), hi(-1e9f);
    for (const LaidGlyph& g : layout.glyphs) {
        lo = glm::min(lo, g.min);
        hi = glm::max(hi, g.max);
        ASSERT_TRUE(g.hasOutline);
        EXPECT_LT(g.outlineMin.x, g.min.x);
        EXPECT_GT(g.outlineMax.y, g.max.y);
    }
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 0, 4) << "centred across";
    // The tolerance is wider than across because "Welcome" has tall letters but none that reach
    // below the baseline, so its ink is not centred in the line.
    EXPECT_NEAR((lo.y + hi.y) * 0.5f, 0, 12) << "and about centred up and down";
    UiMesh mesh;
    label->PopulateMesh(mesh, MeshContext{});
    // Four corners for the outline and four for the fill: seven letters make 56 vertices.
    ASSERT_EQ(mesh.vertices.size(), layout.glyphs.size() * 8);
    EXPECT_EQ(mesh.vertices.front().color, ToColor32(label->outlineColor)) << "outlines first, then the fill";
}

TEST_F(TextLayoutTest, ACharacterOffsetMovesEveryQuadOfThatCharacterOnly) {
    Text* label = Element("Label", root, {0.5f, 0.5f}, {0, 0}, {800, 200})->AddComponent<Text>();
    label->text = "a <b>b</b> c";
    label->supportRichText = true;
    label->fontSize = 64;
    label->outline = true;
    UiMesh still;
    label->PopulateMesh(still, MeshContext{});
    // The index counts shown characters, blanks included and markup left out: in "a b c" the b is
    // 2, though it is the second glyph and sits at 5 in the marked-up string.
    label->characterOffset = [](size_t character) { return character == 2 ? Vec2(10, -5) : Vec2(0); };
    UiMesh moved;
    label->PopulateMesh(moved, MeshContext{});
    // The offset must move vertices without adding or dropping any, since the two meshes are
    // compared index by index.
    ASSERT_EQ(moved.vertices.size(), still.vertices.size());
    ASSERT_EQ(still.vertices.size(), 3u * 8);  // three glyphs, outline and fill
    int shifted = 0;
    for (size_t i = 0; i < still.vertices.size(); ++i) {
        const Vec2 delta = moved.vertices[i].position - still.vertices[i].position;
        if (delta == Vec2(10, -5))
            ++shifted;
        else
            EXPECT_EQ(delta, Vec2(0)) << i;
    }
    EXPECT_EQ(shifted, 8) << "the b's outline and fill, four corners each";
}

}  // namespace
}  // namespace testui
