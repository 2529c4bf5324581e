#pragma once
// Every clip of the cast, written as rows of the motion vocabulary: one clip for each
// character state (named exactly like the state), the blink that runs on its own layer,
// the egg's three clips and the vehicles' idle and drive.
#include <span>
#include <string_view>

#include "content/cast/Motion.h"

namespace content {

// Events the game listens for.
inline constexpr std::string_view kAttackEvent = "attack";
inline constexpr std::string_view kEggBreakEvent = "Break";
inline constexpr std::string_view kEggOpenEvent = "Open";

// Vehicles share the character rig's top (Model/Look/Pose) and hang their own parts from
// Pose; paths start below Model, where the animator sits.
inline constexpr std::string_view kFrontWheel = "WheelFront";
inline constexpr std::string_view kBackWheel = "WheelBack";
inline constexpr std::string_view kSeat = "Seat";

class ClipBook {
  public:
    // One row per character state, in the order of the state values.
    static std::span<const ClipRow> CharacterRows();
    static const ClipRow& BlinkRow();
    // "Idle", "Move" and "Jump" of the egg on its stage.
    static std::span<const ClipRow> EggRows();
    // "Idle" and "Move" of a ride or a car: the frame hums, the wheels turn.
    static std::span<const ClipRow> VehicleRows();
    // The row of that name among the character rows; null when none.
    static const ClipRow* FindCharacterRow(std::string_view name);
};

}  // namespace content
