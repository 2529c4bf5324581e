#pragma once
// The lobby's look by player level: the floor and wall materials of each level, held by
// the scene's MaterialDecorateManagerController. Level 1 keeps the plain painted look;
// each later level washes the floors and walls in another pair of the palette's soft
// colours (a level beyond the list keeps the last pair). Floors and walls carry a
// ChangeMaterialController (`DressForLevel`), so they change when the level-up dialog closes.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "world/progression/DecorateType.h"

namespace content {

// The manager with its lists, on an object of its own in `scene`.
void BuildLevelDecor(engine::Scene& scene);
// Lets the model on `object` follow the player's level as a surface of `type`.
void DressForLevel(engine::GameObject& object, DecorateType type);

}  // namespace content
