#pragma once
// The egg hatching's content: the stage (a round dais under a pastel sky far below the
// inn, its camera, one egg of each kind, the pools of monsters they hatch, the crack and
// burst effects), the tap screen and the new-monster dialog, and the egg spot placed in
// each area.
//
// Pools: every egg hatches one of the eight pets, "EggMonsters/<Pet id>", whose object
// name is the monster id the collection records.
#include <string>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kEggStageName = "EggGachaStage";

// Registers the monster templates and the two dialogs.
void RegisterEggContent();
// Builds the stage and its manager in `scene`; it starts hidden.
engine::GameObject& BuildEggStage(engine::Scene& scene);
// An area's egg spot at `position` under `parent` (the area's object, named by its id).
engine::GameObject& AddEggSpot(engine::GameObject& parent, engine::Vec3 position,
                               const std::string& areaId = {});

}  // namespace content
