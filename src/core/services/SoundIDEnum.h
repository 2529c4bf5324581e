/*
 * Pairs each sound ID with its name in a table built at compile time, so that code can ask for a
 * clip by ID and still load it by file name.
 */
#pragma once
#include <array>
#include <utility>

#include "core/data/EnumNames.h"

// The game's clips; a value's name is the clip's file name under "Sounds/".
enum class SoundIDEnum {
    ID_1,
    ID_2,
    ID_3,
    ID_4,
    ID_5,
    ID_6,
    ID_7,
    ID_8,
    ID_9,
    ID_10,
    ID_11,
    ID_12,
    ID_13,
    ID_14,
    ID_15,
    ID_16,
    ID_17,
    ID_18,
    ID_19,
    ID_20,
    ID_21,
    ID_22,
    ID_23,
    ID_24,
    ID_25,
    ID_26,
    ID_27,
    ID_28,
    ID_29,
};

namespace sound_names {
constexpr auto Make() {
    constexpr const char* names[] = {"ID_1",  "ID_2",  "ID_3",  "ID_4",  "ID_5",  "ID_6",  "ID_7",  "ID_8",
                                     "ID_9",  "ID_10", "ID_11", "ID_12", "ID_13", "ID_14", "ID_15", "ID_16",
                                     "ID_17", "ID_18", "ID_19", "ID_20", "ID_21", "ID_22", "ID_23", "ID_24",
                                     "ID_25", "ID_26", "ID_27", "ID_28", "ID_29"};
    std::array<std::pair<SoundIDEnum, const char*>, 29> values{};
    // Pairs by position: i = 0 gives ID_1 with "ID_1", i = 28 gives ID_29 with "ID_29". This holds
    // only while the enumerators count up from 0 in the order of `names`; a new ID needs its name
    // at the same place and both 29s raised.
    for (int i = 0; i < 29; ++i) values[i] = {static_cast<SoundIDEnum>(i), names[i]};
    return values;
}
}  // namespace sound_names

template <>
struct EnumNames<SoundIDEnum> {
    static constexpr auto values = sound_names::Make();
};

enum class SoundEnum { Music = 0, SFX = 1 };
