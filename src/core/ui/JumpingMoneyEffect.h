#pragma once
// A bill that pops up and drops: it rises on a sine to `jumpHeight` over the first half of
// `jumpDuration`, then flies straight to `fallPosition` and rests there.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class JumpingMoneyEffect : public engine::Component {
  public:
    static constexpr float kFallSpeed = 20;  // units per second of game time

    float jumpHeight = 5;
    float jumpDuration = 1;  // seconds
    engine::Vec3 fallPosition{0};
    engine::Vec3 initialPosition{0};  // where it stood before its first frame
    float jumpTimer = 0;

    void Start() override;
    void Update() override;
};
