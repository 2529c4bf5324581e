#pragma once
// Swaps the main texture of the inn's shared floor, wall, decoration and carpet materials
// for the player's level: entry 0 of each list for level 1, entry 1 for level 2... A level
// beyond a list takes its last entry; an empty list or a missing material is left alone.
// As the materials are shared, every surface drawn with them changes at once. It looks
// again on every experience gain (ADD_EXP).
#include <vector>

#include "core/bus/Observer.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class MaterialDecorateSkinController : public engine::Component {
  public:
    engine::MaterialPtr floorMaterial, wallMaterial, decorMaterial, carpetMaterial;
    std::vector<engine::TexturePtr> floorTextures, wallTextures, decorTextures, carpetTextures;

    void Start() override;
    void OnDestroy() override;
    void OnLevelChange(const Observer::Payload& payload);
    // `level` counts from 1; below 1 it is taken as 1.
    void ChangeTexture(int level);
};
