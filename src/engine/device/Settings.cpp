/*
 * Looks up string settings in layers, from the environment through the file's values to the
 * defaults. LoadFile and SetDefault fill two separate maps, so the order in which they are called
 * does not change which layer wins. The environment is read afresh at each lookup.
 */
#include "engine/device/Settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The result is a view into the caller's text, valid only as long as that text. The cast matters
// because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

bool Settings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return true;
    std::string line;
    std::vector<int> badLines;
    int number = 0;
    int read = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string_view text = Trim(line);
        // A # counts only as the first character of the trimmed line; after a value it is part of
        // the value.
        if (text.empty() || text.front() == '#') continue;
        const size_t equals = text.find('=');
        // A line with no equals sign and a line with nothing before it both end up with an empty
        // key and are reported as bad.
        const std::string_view key = equals == std::string_view::npos ? "" : Trim(text.substr(0, equals));
        if (key.empty()) {
            badLines.push_back(number);
            continue;
        }
        // Only the first equals sign splits, so "a = b=c" stores b=c under a. A repeated key keeps
        // its last value, though each line is counted in read.
        file_[std::string(key)] = std::string(Trim(text.substr(equals + 1)));
        ++read;
    }
    log::Info("Settings: {} values from {}", read, file.string());
    if (badLines.empty()) return true;
    std::string numbers;
    for (int bad : badLines) numbers += (numbers.empty() ? "" : ", ") + std::to_string(bad);
    log::Warn("Settings: lines {} of {} are not \"key = value\" and were skipped", numbers, file.string());
    return false;
}

void Settings::SetDefault(std::string key, std::string value) {
    defaults_[std::move(key)] = std::move(value);
}

std::string Settings::Get(std::string_view key, std::string_view fallback) const {
    if (const char* value = std::getenv(EnvironmentName(key).c_str())) return value;
    if (auto it = file_.find(key); it != file_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const std::string text = Get(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12px", "1.5" and an
    // overflowing value give the fallback.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

bool Settings::Has(std::string_view key) const {
    return std::getenv(EnvironmentName(key).c_str()) || file_.count(key) || defaults_.count(key);
}

std::vector<std::string> Settings::KeysWithPrefix(std::string_view prefix) const {
    // The set drops keys present in both maps and returns them sorted.
    std::set<std::string> keys;
    for (const auto* values : {&file_, &defaults_})
        for (const auto& [key, value] : *values)
            if (std::string_view(key).starts_with(prefix)) keys.insert(key);
    return {keys.begin(), keys.end()};
}

// Every character that is not a letter or digit becomes an underscore, so the keys a.b and a_b
// share one variable.
std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "SUNVALE_";
    for (char c : key)
        name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
    return name;
}

}  // namespace engine
