/*
 * Keeps one table of terms for the whole process and looks texts up in it. Lookups go through
 * Loaded, which brings in the default language on first need, while SetLanguage works on State
 * directly because Loaded calls it. A world reset puts an empty table in place, so the next lookup
 * loads the default again.
 */
#include "engine/assets/Localization.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Table {
    std::string language;
    std::map<std::string, std::string, std::less<>> texts;
    bool loaded = false;
    std::set<std::string, std::less<>> reportedMissing;
};

Table& State() {
    static Table table;
    static const bool hooked = [] {
        World::AddResetHook([] { table = Table(); });
        return true;
    }();
    (void)hooked;
    return table;
}

// Loads the default language the first time a text is needed.
Table& Loaded() {
    Table& table = State();
    if (!table.loaded) {
        table.loaded = true;  // one attempt, so a missing table is reported once
        Localization::SetLanguage(Localization::kDefaultLanguage);
    }
    return table;
}

}  // namespace

bool Localization::SetLanguage(std::string_view language) {
    Table& table = State();
    table.loaded = true;
    const std::string path = "Texts/" + std::string(language) + ".json";
    const auto text = Assets::ReadText(path);
    if (!text) {
        log::Error("No text table for the language {} ({})", language, path);
        return false;
    }
    // Exceptions are off: malformed JSON gives a discarded value, which is not an object and so
    // fails the check below.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        log::Error("The text table {} is not a JSON object of terms", path);
        return false;
    }
    // Filled aside and moved in at the end, so the texts in use are replaced in one step.
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [term, value] : json.items()) {
        if (value.is_string())
            texts[term] = value.get<std::string>();
        else
            log::Warn("The term \"{}\" in {} is not a text; skipped", term, path);
    }
    table.language = std::string(language);
    table.texts = std::move(texts);
    // A term already reported for the old language is logged again if the new one lacks it too.
    table.reportedMissing.clear();
    return true;
}

const std::string& Localization::language() {
    return Loaded().language;
}

bool Localization::HasTerm(std::string_view term) {
    const Table& table = Loaded();
    return table.texts.find(term) != table.texts.end();
}

std::string Localization::Translate(std::string_view term) {
    Table& table = Loaded();
    if (auto it = table.texts.find(term); it != table.texts.end()) return it->second;
    if (table.reportedMissing.insert(std::string(term)).second)
        log::Error("Missing text for the term \"{}\" in {}", term,
                   table.language.empty() ? kDefaultLanguage : table.language);
    return std::string(term);
}

// Works in one pass from left to right; inserted arguments are not scanned again, so braces in
// them stay. With the argument "5", "Got {0} {{x}}" becomes "Got 5 {x}".
std::string Localization::FormatText(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = text.find('}', i);
            size_t index = 0;
            // The digits must fill the braces and name an argument: with one argument, "{1}",
            // "{0x}" and "{}" are copied as they stand.
            if (close != std::string_view::npos && close > i + 1) {
                const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + close, index);
                if (error == std::errc() && end == text.data() + close && index < args.size()) {
                    out += args[index];
                    // The loop's own step then moves past the closing brace.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace engine
