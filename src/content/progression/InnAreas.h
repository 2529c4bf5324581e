#pragma once
// The inn's areas as the game scene builds them from its plan (InnLayout): each area's
// object carries its AreaManager; its contents ("<id>_Contents": room, toilet and staff
// slots, booster points, the egg spot) stay hidden until it opens. A closed area shows, on
// the open side of its doorway, its lock marker (a signpost with its level) a level ahead
// and its pay pad from its level on, and a barrier across the doorway holds the player back.
//
//     AREA_2_Plan          AreaManager
//       AREA_2_Contents    roomPosition: shown once open (hidden in the scene for now)
//       AREA_2_Lock        the marker: LockArea on a trigger, the post, "LEVEL" and the level
//       AREA_2_Pad         UnLockArea (id "AREA_2"), a pad (Pad.h) with the price
//       AREA_2_Barrier_0   a barrier arm with a solid box, shown while closed
//
// Also here: the toilet block's template "Rooms/WC" and the builders of the plan's "WC",
// "BoosterPoint" rows (the egg spots are the eggs' own), the floating level bubble the markers use, and the
// floor and wall materials by player level.
#include <vector>

#include "content/scenes/InnLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace content {

inline constexpr const char* kToiletRoomTemplate = "Rooms/WC";

// Registers "Rooms/WC".
void RegisterAreaTemplates();
// The plan's "WC" and "BoosterPoint" rows.
void RegisterAreaBuilders();
// Gives every area of `plan` (built as `built`, in the plan's order) its manager, marker,
// pad and barriers, and hides the contents of the areas that are not the first.
void BuildAreas(const InnPlan& plan, const std::vector<engine::GameObject*>& built);
// The bubble the lock markers float over themselves ("Reach level 5 to open this area").
engine::GameObject& BuildLevelBubble(engine::Scene& scene);
// The scene's floor and wall materials by player level.
void BuildLevelMaterials(engine::Scene& scene);

}  // namespace content
