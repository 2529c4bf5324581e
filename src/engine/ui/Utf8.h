#pragma once
// UTF-8 for text that comes from players and files: decoding never fails (a broken
// sequence reads as U+FFFD), and editing works on whole code points.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
  public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t codepoint);
    // Code points in `text`.
    static size_t Length(std::string_view text);
    // Removes the last code point; false when `text` is empty.
    static bool PopBack(std::string& text);
    // The first `count` code points.
    static std::string Prefix(std::string_view text, size_t count);
};

}  // namespace engine
