/*
 * Tries the payload as int, then long long, then std::string; any other type gives no value.
 */
#include "screens/milestones/MilestonePayload.h"

#include <charconv>
#include <string>

namespace milestones {

std::optional<int> PayloadInteger(const Observer::Payload& payload) {
    if (const int* value = std::any_cast<int>(&payload)) return *value;
    if (const long long* value = std::any_cast<long long>(&payload)) return static_cast<int>(*value);
    const std::string* text = std::any_cast<std::string>(&payload);
    if (!text) return std::nullopt;
    const size_t first = text->find_first_not_of(' ');
    const size_t last = text->find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    int value = 0;
    const char* begin = text->data() + first;
    const char* end = text->data() + last + 1;
    // std::from_chars takes a minus sign but no plus, so " +12 " reads as 12 only because the plus
    // is skipped here.
    if (*begin == '+') ++begin;
    auto [stop, error] = std::from_chars(begin, end, value);
    // Rejects numbers outside int and trailing characters, such as "12a".
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace milestones
