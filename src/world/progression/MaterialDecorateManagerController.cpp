/*
 * Picks a material in two steps: the type selects a list, and the level, less one, selects the
 * entry. All lookups end in GetMaterialFromList, which keeps the index inside the list.
 */
#include "world/progression/MaterialDecorateManagerController.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

engine::MaterialPtr MaterialDecorateManagerController::GetMaterialOfPlayerLevel(DecorateType type) const {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    const int level = holder ? holder->PlayerLevelLocalData()->GetCurrentLevel() : 1;
    return GetMaterial(type, level - 1);
}

engine::MaterialPtr MaterialDecorateManagerController::GetMaterial(DecorateType type, int index) const {
    switch (type) {
        case DecorateType::Floor:
            return GetMaterialFromList(floorMaterials, index);
        case DecorateType::Wall:
            return GetMaterialFromList(wallMaterials, index);
        case DecorateType::Decorate:
            return GetMaterialFromList(decorateMaterials, index);
    }
    // Reached only by a type value outside the three cases, which gets the first decoration
    // material.
    return GetMaterialFromList(decorateMaterials, 0);
}

engine::MaterialPtr MaterialDecorateManagerController::GetMaterialFromList(
    const std::vector<engine::MaterialPtr>& list, int index) {
    // An empty list must leave here: `last` would be -1, and clamp needs a lower bound no greater
    // than the upper.
    if (list.empty()) return nullptr;
    const int last = static_cast<int>(list.size()) - 1;
    // With two entries, index 4 becomes 1 and index -1 becomes 0.
    return list[static_cast<size_t>(std::clamp(index, 0, last))];
}
