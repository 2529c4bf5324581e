#pragma once
// Sets a canvas scaler's width-or-height match before the first frame: 0.5 on landscape
// screens (wider than 1.5 : 1), 0.75 otherwise.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"

class ResponsiveUI : public engine::Component {
  public:
    engine::Ref<engine::CanvasScaler> canvasScaler;  // its own object's when unset

    static float MatchFor(engine::Vec2 screen);
    void Start() override { UpdateCanvasScaler(); }
    void UpdateCanvasScaler();
};
