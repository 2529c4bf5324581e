#pragma once
// Hops an object to a nearby random spot: a little scatter for things that pop out.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class BounceEffect : public engine::Component {
  public:
    static constexpr float kJumpPower = 2;
    static constexpr int kJumps = 2;

    float minValue = 1;  // for templates; Initialize takes its range as arguments
    float maxValue = 1;

    // Two hops of height 2 from where it stands to (x + a, y, z - b), a and b drawn
    // independently from [min, max], over `time` seconds of game time, easing in.
    void Initialize(float min, float max, float time);

  private:
    engine::Routine Bounce(engine::Vec3 from, engine::Vec3 to, float seconds);
    engine::RoutineHandle bounce_;
};
