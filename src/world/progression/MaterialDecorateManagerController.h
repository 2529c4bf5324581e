#pragma once
// The scene's one list of floor, wall and decoration materials by player level: entry 0
// for level 1, entry 1 for level 2 and so on. A level beyond a list takes its last entry,
// so a list of two gives entry 1 to every level from 2 up. An empty list gives none.
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "world/progression/DecorateType.h"

class MaterialDecorateManagerController : public engine::Component {
  public:
    std::vector<engine::MaterialPtr> decorateMaterials;
    std::vector<engine::MaterialPtr> wallMaterials;
    std::vector<engine::MaterialPtr> floorMaterials;

    // The material of `type` for the player's level now (level 1 outside a game).
    engine::MaterialPtr GetMaterialOfPlayerLevel(DecorateType type) const;
    // `index` counts from 0 for level 1.
    engine::MaterialPtr GetMaterial(DecorateType type, int index) const;
    static engine::MaterialPtr GetMaterialFromList(const std::vector<engine::MaterialPtr>& list, int index);
};
