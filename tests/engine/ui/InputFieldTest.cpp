/*
 * Drives a text field the way a player does, with taps, typed text and keys, and checks its
 * content, focus, events, placeholder and caret. The fixture builds the field once per test and
 * collects what the two listeners receive in ended and submitted. Input is queued first and takes
 * effect in the Frame that follows, which is why Type and Press run frames themselves. A test has
 * to tap the box before typing, since an unfocused field takes no text.
 */
#include "UiTestSupport.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace testui {
namespace {

// The player-name field: a 600 x 120 box at the screen's centre with its text and hint.
class InputFieldTest : public UiTest {
  protected:
    InputFieldTest() {
        root = &MakeCanvas()->gameObject();
        Image* box = Panel("NameField", root, {0.5f, 0.5f}, {0, 0}, {600, 120});
        Text* hint =
            Element("Hint", &box->gameObject(), {0.5f, 0.5f}, {0, 0}, {560, 100})->AddComponent<Text>();
        hint->text = "Your inn's name";
        shown = Element("Text", &box->gameObject(), {0.5f, 0.5f}, {0, 0}, {560, 100})->AddComponent<Text>();
        field = box->gameObject().AddComponent<InputField>();
        field->textComponent = shown;
        field->placeholder = hint;
        // Small enough for a short name to reach it; the markup test lifts it by setting 0.
        field->characterLimit = 6;
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        field->onSubmit.AddListener([this](const std::string& text) { submitted.push_back(text); });
        placeholder = hint;
        Frame();
    }
    // The listeners write into this fixture, so the field goes before it does.
    ~InputFieldTest() override { world.DestroyImmediate(root); }

    void Type(const std::string& text) {
        input.TextTyped(text);
        Frame();
    }
    // Down and up get a frame each, so pressing the same key twice in a row gives two separate
    // presses.
    void Press(Key key) {
        input.KeyChanged(key, true);
        Frame();
        input.KeyChanged(key, false);
        Frame();
    }

    GameObject* root;
    InputField* field;
    Text* shown;
    Text* placeholder;
    std::vector<std::string> ended, submitted;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndStopsAtTheLimitInCharacters) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());

    Tap({540, 960});
    ASSERT_TRUE(field->isFocused());
    EXPECT_FALSE(placeholder->enabled());
    Type("Zoë\n\t\x07");
    // Zoë uses three of the six characters, which leaves room for the cat, the space and the I.
    // Counted in UTF-8 bytes the result would be 10 long, so a limit in bytes would cut it
    // earlier.
    Type("🐱 Inn and more");
    EXPECT_EQ(field->text(), "Zoë🐱 I") << "six characters, control characters dropped";
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(field->text(), "Zoë🐱") << "backspace removes whole characters";

    field->SetText("A name far too long");
    EXPECT_EQ(field->text(), "A name") << "the limit binds text set from code too";
}

// What the player types is shown as typed, never read as markup.
TEST_F(InputFieldTest, TypedMarkupShowsAsTyped) {
    field->characterLimit = 0;
    Tap({540, 960});
    Type("<color=#FF0000>Bob</color><size=300>");
    EXPECT_EQ(shown->text, "<color=#FF0000>Bob</color><size=300>");
    EXPECT_FALSE(shown->supportRichText);
    // Had the tags been read as markup, the plain text would lack them and differ from what the
    // field holds.
    EXPECT_EQ(shown->plainText(), field->text());
    for (const LaidGlyph& glyph : shown->CurrentLayout().glyphs)
        EXPECT_EQ(ToColor32(glyph.color), ToColor32(shown->color)) << "no glyph took the tag's red";
}

TEST_F(InputFieldTest, EnterSubmitsAndTappingElsewhereEndsEditingOnce) {
    Tap({540, 960});
    Type("Rosa");
    Press(Key::Enter);
    EXPECT_EQ(submitted, (std::vector<std::string>{"Rosa"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Rosa"}));
    EXPECT_FALSE(field->isFocused());
    // Enter has taken the focus away, so this must change nothing.
    Type("x");
    EXPECT_EQ(field->text(), "Rosa");

    Tap({540, 960});
    Type("!");
    Tap({100, 100});  // on nothing
    EXPECT_FALSE(field->isFocused());
    // The second round of editing keeps the old text and adds to it. Each round reports its end
    // once, and leaving by a tap does not count as a submit.
    EXPECT_EQ(ended, (std::vector<std::string>{"Rosa", "Rosa!"}));
    EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(InputFieldTest, CaretStandsAfterTheLastCharacterWhileFocused) {
    Tap({540, 960});
    Type("Mia");
    Image* caret = nullptr;
    // The caret is found by name among the children of the text, so its local position can be
    // compared with the text's own caret stops.
    for (Transform* child : shown->transform().children())
        if (child->gameObject().name() == "Caret") caret = child->gameObject().GetComponent<Image>();
    ASSERT_NE(caret, nullptr);
    // A single look could fall into the dark half of a blink, so up to 60 frames are tried.
    bool seenOn = false;
    for (int i = 0; i < 60 && !seenOn; ++i) {
        Frame();
        seenOn = caret->enabled();
    }
    EXPECT_TRUE(seenOn) << "the caret blinks on within a second";
    // Stop 3 lies behind the third character of "Mia".
    const CaretStop end = shown->CaretAt(3);
    Vec2 rightmost(-1e9f);
    // Taking the largest right edge finds the end of the text without relying on glyph order.
    for (const LaidGlyph& g : shown->CurrentLayout().glyphs) rightmost = glm::max(rightmost, g.max);
    EXPECT_NEAR(end.bottom.x, rightmost.x, 6) << "just after the a";
    EXPECT_NEAR(caret->transform().localPosition().x, end.bottom.x, 1e-3f);
    Tap({100, 100});
    Frame();
    EXPECT_FALSE(caret->enabled());
}

}  // namespace
}  // namespace testui
