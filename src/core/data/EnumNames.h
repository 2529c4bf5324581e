#pragma once
// Names of enumeration values, for the tables and clip names that spell them out. Each
// enumeration that needs names specialises EnumNames with its values in declared order:
//
//   template <> struct EnumNames<RewardType> {
//       static constexpr std::pair<RewardType, const char*> values[] = {{RewardType::Cash, "Cash"}, ...};
//   };
#include <optional>
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [value, text] : EnumNames<E>::values)
        if (name == text) return value;
    return std::nullopt;
}

template <typename E>
std::string EnumToName(E value) {
    for (const auto& [candidate, text] : EnumNames<E>::values)
        if (candidate == value) return text;
    return std::to_string(static_cast<long long>(value));
}

template <typename E>
std::optional<std::string> EnumNameOfNumber(int number) {
    for (const auto& [candidate, text] : EnumNames<E>::values)
        if (static_cast<int>(candidate) == number) return std::string(text);
    return std::nullopt;
}
