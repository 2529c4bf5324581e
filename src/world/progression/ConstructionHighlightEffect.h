#pragma once
// Makes an unbuilt slot's construction zone breathe: from start each material of
// `_material` turns opaque white and then fades to alpha 0.01 over 1.5 s and back, for
// ever (linear, game time).
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class ConstructionHighlightEffect : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 1.5f;  // each way, game time
    static constexpr float kFadedAlpha = 0.01f;

    std::vector<engine::MaterialPtr> _material;

    void Start() override;
};
