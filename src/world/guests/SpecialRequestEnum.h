#pragma once
// The kinds of special request a guest can make; each name ("SP_1" ...) is also the id of
// its row in the "Special Request" table.
#include <optional>
#include <string>

enum class SpecialRequestEnum : int { SP_1 = 0, SP_2 = 1, SP_3 = 2 };

inline std::string SpecialRequestName(SpecialRequestEnum type) {
    return "SP_" + std::to_string(static_cast<int>(type) + 1);
}

// The kind a name stands for; none for an empty or unknown name.
inline std::optional<SpecialRequestEnum> SpecialRequestFromName(const std::string& name) {
    for (SpecialRequestEnum type :
         {SpecialRequestEnum::SP_1, SpecialRequestEnum::SP_2, SpecialRequestEnum::SP_3})
        if (SpecialRequestName(type) == name) return type;
    return std::nullopt;
}
