#pragma once
// The curves the effect movers share: eases over a fraction of the way (0 to 1) and the
// height of a hopping path. Movers step them in their own routines, frame by frame.
#include "engine/base/Math.h"

class EffectMotion {
  public:
    // The default ease of moves and scales: fast start, soft landing.
    static float EaseOutQuad(float t);
    static float EaseInSine(float t);
    // Height above the straight path after fraction `t` of `jumps` equal hops that each
    // peak at `power`; 0 at both ends and between hops.
    static float JumpHeight(float power, int jumps, float t);
    // The point at fraction `t` (before easing) of a hopping path from `from` to `to`.
    static engine::Vec3 JumpPoint(const engine::Vec3& from, const engine::Vec3& to, float power, int jumps,
                                  float t, float (*ease)(float));
};
