#pragma once
// A pulsing alert light: from start its intensity swings from `intensity.x` to
// `intensity.y` and back for ever, each way taking `duration` seconds of game time.
#include "engine/base/Math.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AlertLightController : public engine::Component {
  public:
    // The light on this object when unset.
    engine::Ref<engine::Light> light;
    float duration = 0.5f;
    engine::Vec2 intensity{50, 80};  // from, to

    void Start() override;
};
