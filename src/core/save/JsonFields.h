#pragma once
// For the records' .cpp files only: reading members of a stored JSON object the way the
// saves expect. A member the text lacks keeps the value the type's constructor gave; a
// member of the wrong type is an error; members the type lacks are skipped. Numbers are
// read strictly: an integer member takes only a whole number that fits it (never a
// fraction, a truth value or 1e300), so a stored text the game never wrote is refused
// rather than turned into a wrapped or undefined value.
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace DataLoader::Runtime::ZendrikLocalData {

using Json = nlohmann::ordered_json;

inline Json ParseObject(const std::string& text) {
    Json json = Json::parse(text);  // throws on bad text
    if (!json.is_object()) throw std::runtime_error("not an object");
    return json;
}

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// The JSON value as T, checked; throws on a wrong type or a number out of T's range.
template <typename T>
T Value(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) throw std::runtime_error("not true or false: " + json.dump().substr(0, 40));
        return json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        const bool fits =
            json.is_number_unsigned() ? json.get<unsigned long long>() <=
                                            static_cast<unsigned long long>(std::numeric_limits<T>::max())
            : json.is_number_integer()
                ? json.get<long long>() >= static_cast<long long>(std::numeric_limits<T>::min()) &&
                      json.get<long long>() <= static_cast<long long>(std::numeric_limits<T>::max())
                : false;
        if (!fits) throw std::runtime_error("not a whole number in range: " + json.dump().substr(0, 40));
        return json.is_number_unsigned() ? static_cast<T>(json.get<unsigned long long>())
                                         : static_cast<T>(json.get<long long>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number() || !std::isfinite(json.get<double>()) ||
            std::abs(json.get<double>()) > static_cast<double>(std::numeric_limits<T>::max()))
            throw std::runtime_error("not a number in range: " + json.dump().substr(0, 40));
        return json.get<T>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw std::runtime_error("not a list");
        T list;
        list.reserve(json.size());
        for (const Json& item : json) list.push_back(Value<typename T::value_type>(item));
        return list;
    } else {
        return json.get<T>();
    }
}

template <typename T>
void Read(const Json& object, const char* name, T& field) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    field = Value<T>(*it);
}

inline const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace DataLoader::Runtime::ZendrikLocalData
