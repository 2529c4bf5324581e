#pragma once
// The game's texts in the player's language: a table of terms per language, read from the
// text asset "Texts/<language>.json" (one object of term to text). Code translates a term,
// then formats it: "{0}", "{1}"... stand for the arguments, "{{" and "}}" for braces. The
// default language loads on first use; resets of the world go back to it.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
  public:
    static constexpr const char* kDefaultLanguage = "English";

    // Reads the language's table. False, with the table in use kept, when the file is
    // missing or is not an object of texts.
    static bool SetLanguage(std::string_view language);
    static const std::string& language();

    static bool HasTerm(std::string_view term);
    // The term's text; a missing term is logged (once) and comes back as it is.
    static std::string Translate(std::string_view term);
    template <typename... Args>
    static std::string Format(std::string_view term, const Args&... args) {
        return FormatText(Translate(term), {fmt::to_string(args)...});
    }
    // Fills the placeholders of an already translated text; a placeholder without its
    // argument is left as it is.
    static std::string FormatText(std::string_view text, const std::vector<std::string>& args);
};

}  // namespace engine
