#pragma once
// Two test scenes for the side games, on the kit's small stage with the HUD's counters.
//
// "Eggs": two areas ("AREA_1" and "AREA_2") with an egg spot each, in front of the
// player. Standing on a spot hatches that area's one egg; "BoosterEgg" hatches an egg as
// the egg booster does, as often as it is pressed. The first run starts with the tutorial
// finished.
//
// "Puzzle": the HUD's puzzle button with the puzzle-quest chain, and the presenter that
// shows a new guest walking on the lawn. "CountEvent" sends one event on the topic of the
// running puzzle quest, as the inn's sender of that topic would; "Step14" moves the
// tutorial to its collection step and announces an object change, as the inn's next
// purchase would, which introduces the puzzle button. The first run starts with the
// tutorial finished and "Room_7" at level 1.
#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kEggScene = "Eggs";
inline constexpr const char* kPuzzleScene = "Puzzle";
// Registers both scenes, the side games' content and the inn plan's "EggSpot" rows (an
// area's egg spot, standing where the row says).
void RegisterSidegameScenes();

// The side games in the inn: the hatching stage, the puzzle button in the HUD's left
// column with the puzzle-quest chain, and the presenter of new guests at `guestsAt`.
void AddSidegamesToInn(engine::Scene& scene, engine::GameObject& hud, engine::Vec3 guestsAt);

}  // namespace content
