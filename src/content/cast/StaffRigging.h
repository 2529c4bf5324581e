#pragma once
// The hired staff as the game needs them, one template per job, each in the uniform of
// its job (the cast's staff models):
//
//     Staff/Hired/Attendant     tag "Room Attendant": mop and apron; walks to clean spots
//     Staff/Hired/Supplier      tag "Cleaning Staff": overalls and a backpack of up to
//                               four rolls; shuttles between the shelf and the stalls
//     Staff/Hired/Receptionist  behind the front desk, headset and suit
//     Staff/Hired/Parking       tag "Cleaning Staff": stands in the car-park booth
//     Staff/Hired/IceCream      tag "Cleaning Staff": stands at the ice-cream counter
//
// Each root carries a trigger capsule (so that pads and spots see it), and, for those
// that walk, a navigation agent and the mover; a child "States" holds one child per state
// the game asks of it, and the character comes last, so that it finds them on waking.
#include <string>
#include <string_view>

namespace content {

inline constexpr std::string_view kHiredStaffPrefix = "Staff/Hired/";

// "Staff/Hired/" + variant.
std::string HiredStaffTemplate(std::string_view variant);
// Registers the five templates.
void RegisterHiredStaffTemplates();

}  // namespace content
