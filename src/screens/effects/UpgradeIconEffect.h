#pragma once
// The pulse of an "upgrade" icon, endlessly: it swells, shakes, settles back slowly, and
// starts again. Game time.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class UpgradeIconEffect : public engine::Component {
  public:
    static constexpr float kSwellSeconds = 0.5f;
    static constexpr float kTiltSeconds = 0.1f;
    static constexpr float kShakeSeconds = 0.2f;
    static constexpr int kShakeLoops = 10;
    static constexpr float kShakeDegrees = 25;
    static constexpr float kSettleSeconds = 5;

    engine::Vec3 effect{1.2f, 1.2f, 1.2f};
    engine::Vec3 origin{1, 1, 1};

    void Start() override { StartEffect(); }
    void StartEffect();

  private:
    void Shake();
    void Settle();
    engine::Tween tweenerCore;
    engine::Tween tilt;
};
