/*
 * Keeps the textures of four shared materials in step with the player's level. It dresses them
 * once at start and again on each experience notice, reading the level afresh from the save data
 * instead of from the notice.
 */
#include "world/progression/MaterialDecorateSkinController.h"

#include <algorithm>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

namespace {

// With three textures, level 2 takes entry 1 and level 7 takes entry 2. The empty test must come
// first, as it keeps `last` from being -1.
void Dress(const engine::MaterialPtr& material, const std::vector<engine::TexturePtr>& textures, int level) {
    if (!material || textures.empty()) return;
    const int last = static_cast<int>(textures.size()) - 1;
    material->texture = textures[static_cast<size_t>(std::clamp(level - 1, 0, last))];
}

}  // namespace

void MaterialDecorateSkinController::Start() {
    Observer::Instance().AddObserver(ObserverKey::ADD_EXP,
                                     Observer::Bind(this, &MaterialDecorateSkinController::OnLevelChange));
    // The first look does not wait for an experience gain, so a saved level shows from the start.
    OnLevelChange({});
}

void MaterialDecorateSkinController::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::ADD_EXP,
                                        Observer::Bind(this, &MaterialDecorateSkinController::OnLevelChange));
}

void MaterialDecorateSkinController::OnLevelChange(const Observer::Payload&) {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    const int level = holder ? holder->PlayerLevelLocalData()->GetCurrentLevel() : 1;
    ChangeTexture(std::max(1, level));
}

void MaterialDecorateSkinController::ChangeTexture(int level) {
    Dress(floorMaterial, floorTextures, level);
    Dress(wallMaterial, wallTextures, level);
    Dress(decorMaterial, decorTextures, level);
    Dress(carpetMaterial, carpetTextures, level);
}
