#pragma once
// The small vocabulary every prop blueprint is written in: a named child put somewhere, a
// painted model on it, an empty anchor, a trigger zone. Models are built once per world
// and shared by every instance, so identical props are drawn instanced.
//
//     engine::GameObject& desk = Child(root, "Counter", {.position = {0, 0, 1}});
//     Model(desk, "FrontDesk/Counter", [](MeshBuilder& b) { Add(b, FrontDeskCounter{}); });
//     Zone(Child(root, "Zone"), {2, 2, 1.4f});
#include <functional>
#include <string>

#include "content/models/MeshBuilder.h"
#include "content/models/Placement.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
class BoxCollider;
}

namespace content {

using ModelRecipe = std::function<void(MeshBuilder&)>;

// A new child of `parent`, placed by `at` (position, Euler degrees, scale) in its space.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, const Placement& at = {});

// The mesh made by `recipe`, built the first time `key` is asked for in this world.
engine::MeshPtr SharedModel(const std::string& key, const ModelRecipe& recipe);

// Draws the shared model `key` on `object`. Static models are merged with the scenery:
// only for what never moves, scales or changes.
engine::MeshRenderer& Model(engine::GameObject& object, const std::string& key, const ModelRecipe& recipe,
                            bool isStatic = false);

// The one material every painted model uses: lit, white, so the vertex paints show as
// they are.
engine::MaterialPtr PaintedMaterial();

// A trigger box on `object`: `size` in its local units, standing on its origin unless
// `center` says otherwise.
engine::BoxCollider& Zone(engine::GameObject& object, engine::Vec3 size, engine::Vec3 center = {0, -1, 0});

// A solid box, for things that block or are pushed.
engine::BoxCollider& Solid(engine::GameObject& object, engine::Vec3 size, engine::Vec3 center = {0, -1, 0});

}  // namespace content
