/*
 * Fills the scene's MaterialDecorateManagerController with a floor and a wall material for each
 * level, in level order.
 */
#include "content/scenes/LevelDecor.h"

#include <string>

#include "content/models/Palette.h"
#include "content/props/PropKit.h"
#include "engine/scene/World.h"
#include "world/progression/ChangeMaterialController.h"
#include "world/progression/MaterialDecorateManagerController.h"

namespace content {
namespace {

// The paints that wash the floors and walls of each level from 2 up.
struct LevelLook {
    Paint floor;
    Paint wall;
};
// The position in this list is the level: the first entry is level 2, so reordering the rows
// changes which level gets which look.
constexpr LevelLook kLooks[] = {
    {Paint::Mint, Paint::Peach},       // 2
    {Paint::Sky, Paint::Sunflower},    // 3
    {Paint::Blush, Paint::Mint},       // 4
    {Paint::Violet, Paint::Sky},       // 5
    {Paint::Sunflower, Paint::Blush},  // 6 and up
};
// How much of the paint shows over the white.
constexpr float kFloorWash = 0.4f;
constexpr float kWallWash = 0.35f;

engine::MaterialPtr Washed(const std::string& name, Paint paint, float amount) {
    // Works on a copy, because tinting the shared painted material would colour everything else
    // that uses it.
    auto material = std::make_shared<engine::Material>(*PaintedMaterial());
    material->name = name;
    const engine::Color colour = Palette::Color(paint);
    // Moves each channel from white towards the paint by the given amount: a channel of 0.5 at 0.4
    // becomes 1 - 0.5 * 0.4 = 0.8.
    material->color = engine::Color{1 + (colour.r - 1) * amount, 1 + (colour.g - 1) * amount,
                                    1 + (colour.b - 1) * amount, 1};
    return material;
}

}  // namespace

void BuildLevelDecor(engine::Scene& scene) {
    engine::GameObject* decor = engine::World::Current()->CreateGameObject("LevelDecor", nullptr, &scene);
    auto* materials = decor->AddComponent<MaterialDecorateManagerController>();
    // Level 1 takes the first place in both lists, so level n is found at index n - 1.
    materials->floorMaterials.push_back(PaintedMaterial());
    materials->wallMaterials.push_back(PaintedMaterial());
    int level = 2;
    for (const LevelLook& look : kLooks) {
        const std::string suffix = " level " + std::to_string(level++);
        materials->floorMaterials.push_back(Washed("Floor" + suffix, look.floor, kFloorWash));
        materials->wallMaterials.push_back(Washed("Wall" + suffix, look.wall, kWallWash));
    }
}

void DressForLevel(engine::GameObject& object, DecorateType type) {
    object.AddComponent<ChangeMaterialController>()->type = type;
}

}  // namespace content
