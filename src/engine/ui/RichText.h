#pragma once
// The markup of UI text. Rich text knows <b>, <color=#RRGGBB> (or #RRGGBBAA, #RGB, or one
// of white, black, red, green, blue, yellow, orange, grey), <size=N> in canvas units, each
// with its closing tag, and <noparse>...</noparse> whose inside is never read as markup.
// A tag that is unknown, malformed or closes nothing shows as written. Plain text (the
// mode for anything a player typed) reads no markup at all.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct TextStyle {
    Color color;
    float size = 40;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

// Consecutive characters with one style.
struct TextRun {
    std::u32string text;
    TextStyle style;
    // Whether a <color> tag chose the colour (else it is the text's own colour).
    bool tagColor = false;
};

class RichText {
  public:
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, bool richText);
    // The characters shown, without markup.
    static std::string Plain(std::string_view text, bool richText);
    // Text that shows exactly as `plain` when embedded in rich text: every '<' is wrapped
    // in <noparse>, so no typed name can open or close a tag.
    static std::string Escape(std::string_view plain);
    // A colour named in a <color> tag; false when the value is not one.
    static bool ParseColor(std::string_view value, Color& color);
};

}  // namespace engine
