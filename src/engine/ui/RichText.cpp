/*
 * Turns marked-up text into runs of equally styled characters. Parse decodes the UTF-8, then
 * Parser walks the characters: a tag that Apply accepts changes the current style, and anything
 * else goes through Put into the last run or a new one. Plain reuses the same walk and keeps only
 * the text, so it agrees with what is shown. Escape relies on the parser's noparse rule.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdlib>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Has no brackets because it is compared with a tag's inside, while the closing form is searched
// for in the raw text.
constexpr std::u32string_view kNoParseOpen = U"noparse";
constexpr std::u32string_view kNoParseClose = U"</noparse>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Tags are ASCII; anything else in one makes it no tag.
bool ToAscii(std::u32string_view in, std::string& out) {
    out.clear();
    for (char32_t c : in) {
        if (c >= 0x80 || c < 0x20) return false;
        out.push_back(static_cast<char>(c));
    }
    return true;
}

// Holds one count of open bold tags and a stack each for colours and sizes, so different kinds of
// tag may close in any order. Meant for a single Run, which moves the runs out and leaves the
// stacks as they are.
class Parser {
  public:
    Parser(const TextStyle& base, bool richText) : base_(base), richText_(richText) {}

    std::vector<TextRun> Run(std::u32string_view s) {
        size_t i = 0;
        while (i < s.size()) {
            if (richText_ && s[i] == U'<') {
                const size_t close = s.find(U'>', i + 1);
                if (close != std::u32string_view::npos) {
                    const std::u32string_view tag = s.substr(i + 1, close - i - 1);
                    if (tag == kNoParseOpen) {
                        const size_t end = s.find(kNoParseClose, close + 1);
                        // Without a closing tag, the rest of the text is literal.
                        const size_t stop = end == std::u32string_view::npos ? s.size() : end;
                        for (size_t k = close + 1; k < stop; ++k) Put(s[k]);
                        i = end == std::u32string_view::npos ? s.size() : end + kNoParseClose.size();
                        continue;
                    }
                    if (Apply(tag)) {
                        i = close + 1;
                        continue;
                    }
                }
            }
            // After a refused tag only the '<' is put out, and reading goes on with the next
            // character, so a real tag that starts before the same '>' is still found.
            Put(s[i++]);
        }
        return std::move(runs_);
    }

  private:
    TextStyle Current(bool& tagColor) const {
        TextStyle style = base_;
        tagColor = !colors_.empty();
        // The innermost open tag wins; closing it brings back the one around it, or the base
        // style.
        if (tagColor) style.color = colors_.back();
        if (!sizes_.empty()) style.size = sizes_.back();
        style.bold = base_.bold || bold_ > 0;
        return style;
    }

    void Put(char32_t c) {
        bool tagColor;
        const TextStyle style = Current(tagColor);
        // `tagColor` is compared too, because a tag may name the very colour the base already has.
        if (runs_.empty() || !(runs_.back().style == style) || runs_.back().tagColor != tagColor)
            runs_.push_back({{}, style, tagColor});
        runs_.back().text.push_back(c);
    }

    // Returns true only when the tag was understood. On false no parser state has changed, and the
    // caller shows the tag as text.
    bool Apply(std::u32string_view wide) {
        std::string tag;
        if (!ToAscii(wide, tag)) return false;
        if (tag == "b") return ++bold_, true;
        if (tag == "/b") return bold_ > 0 ? (--bold_, true) : false;
        if (tag == "/color") return colors_.empty() ? false : (colors_.pop_back(), true);
        if (tag == "/size") return sizes_.empty() ? false : (sizes_.pop_back(), true);
        if (tag.rfind("color=", 0) == 0) {
            Color color;
            if (!RichText::ParseColor(Unquote(tag.substr(6)), color)) return false;
            colors_.push_back(color);
            return true;
        }
        if (tag.rfind("size=", 0) == 0) {
            // Copied because the view points into a temporary string that ends with this
            // statement.
            const std::string value(Unquote(tag.substr(5)));
            float size = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The number must fill the whole value, so "40px" is refused; the negated comparison
            // also refuses NaN.
            if (error != std::errc() || end != value.data() + value.size() || !(size > 0) || size > 1000)
                return false;
            sizes_.push_back(size);
            return true;
        }
        return false;
    }

    // Strips one matching pair of single or double quotes; unmatched quotes stay and make the
    // value invalid.
    static std::string_view Unquote(std::string_view value) {
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            return value.substr(1, value.size() - 2);
        return value;
    }

    TextStyle base_;
    bool richText_;
    std::vector<TextRun> runs_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int bold_ = 0;
};

}  // namespace

// Names are matched in lower case only. `color` is written only on success.
bool RichText::ParseColor(std::string_view value, Color& color) {
    struct Named {
        std::string_view name;
        unsigned rgb;
    };
    static constexpr Named kNames[] = {{"white", 0xFFFFFF},  {"black", 0x000000}, {"red", 0xFF0000},
                                       {"green", 0x00FF00},  {"blue", 0x0000FF},  {"yellow", 0xFFFF00},
                                       {"orange", 0xFFA500}, {"grey", 0x808080},  {"gray", 0x808080}};
    for (const Named& named : kNames)
        if (value == named.name) {
            color = Color::Hex(named.rgb);
            return true;
        }
    if (value.empty() || value[0] != '#') return false;
    value.remove_prefix(1);
    for (char c : value)
        if (HexDigit(c) < 0) return false;
    auto byteAt = [&](size_t i) { return (HexDigit(value[i]) * 16 + HexDigit(value[i + 1])) / 255.0f; };
    if (value.size() == 3) {
        // A short digit stands for the doubled pair: 8 gives 8/15, the same as 88 in the long
        // form, 136/255.
        color = {HexDigit(value[0]) / 15.0f, HexDigit(value[1]) / 15.0f, HexDigit(value[2]) / 15.0f, 1};
        return true;
    }
    if (value.size() != 6 && value.size() != 8) return false;
    color = {byteAt(0), byteAt(2), byteAt(4), value.size() == 8 ? byteAt(6) : 1.0f};
    return true;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base, bool richText) {
    const std::u32string decoded = Utf8::Decode(text);
    // The runs own their characters, so the decoded string may end here.
    return Parser(base, richText).Run(decoded);
}

std::string RichText::Plain(std::string_view text, bool richText) {
    if (!richText) return std::string(text);
    std::string out;
    for (const TextRun& run : Parse(text, {}, true)) out += Utf8::Encode(run.text);
    return out;
}

// Going byte by byte is sound in UTF-8, where '<' never occurs inside a longer character. The
// result is for rich text only; plain mode would show the wrapping.
std::string RichText::Escape(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out.push_back(c);
    }
    return out;
}

}  // namespace engine
