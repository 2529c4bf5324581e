/*
 * Numbers the facings of a room or spot and pairs each with its text. LoadAsset casts the number
 * stored in the room table straight to this enum, so the values must stay fixed.
 */
#pragma once
#include <utility>

#include "core/data/EnumNames.h"

// The facing of a room or spot.
enum class RoomDirectionType { Left = 0, Right = 1, TopLeft = 2, TopRight = 3, Up = 4, Down = 5 };

template <>
struct EnumNames<RoomDirectionType> {
    static constexpr std::pair<RoomDirectionType, const char*> values[] = {
        {RoomDirectionType::Left, "Left"},       {RoomDirectionType::Right, "Right"},
        {RoomDirectionType::TopLeft, "TopLeft"}, {RoomDirectionType::TopRight, "TopRight"},
        {RoomDirectionType::Up, "Up"},           {RoomDirectionType::Down, "Down"}};
};
