#pragma once
// For the records' .cpp files only: reading members of a stored JSON object the way the
// saves expect. A member the text lacks keeps the value the type's constructor gave; a
// member of the wrong type is an error; members the type lacks are skipped.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace DataLoader::Runtime::ZendrikLocalData {

using Json = nlohmann::ordered_json;

inline Json ParseObject(const std::string& text) {
    Json json = Json::parse(text);  // throws on bad text
    if (!json.is_object()) throw std::runtime_error("not an object");
    return json;
}

template <typename T>
void Read(const Json& object, const char* name, T& field) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    field = it->get<T>();
}

inline const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace DataLoader::Runtime::ZendrikLocalData
