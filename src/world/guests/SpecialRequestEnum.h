#pragma once
// The kinds of special request a guest can make; each name ("SP_1" ...) is also the id of
// its row in the "Special Request" table.
#include <string>

enum class SpecialRequestEnum : int { SP_1 = 0, SP_2 = 1, SP_3 = 2 };

inline std::string SpecialRequestName(SpecialRequestEnum type) {
    return "SP_" + std::to_string(static_cast<int>(type) + 1);
}
