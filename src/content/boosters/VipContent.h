#pragma once
// The VIP guest's content: the guest "VIP/Guest" (the star guest's model with its jet pack,
// tagged "VIP", walking as VIPMove and lying in bed while both throw bills onto its room's
// stack, the jet's flame, a dust burst when it lands or takes off and the landing's sound),
// and the plan rows of the VIP suite:
//
//     {"kind": "VipRoom", "id": "VipRoom_1", "at": [x, z], "turn": 0}
//         the VIP suite ("Props/Rooms/VipRoom"), standing once its area is open
//     {"kind": "VipLanding", "id": "VipLanding_1", "at": [x, z]}
//         where the VIP booster's pick-up appears and the VIP lands
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace content {

inline constexpr const char* kVipGuestTemplate = "VIP/Guest";

// After CastTemplates::RegisterAll.
void RegisterVipContent();
void RegisterVipRows();
// Where the plan of the scene being built puts the VIP's landing, if anywhere.
std::optional<engine::Vec3> FindVipLanding();

}  // namespace content
