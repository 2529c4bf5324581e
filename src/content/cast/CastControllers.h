#pragma once
// The animator controllers of the cast, built once from the clip book and shared by every
// instance. State names are the character state names, so a state the game asks for is
// an animator state of the same name playing the clip of the same name.
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace content {

// Multiplies the attack clip's rate; battles speed it up while the player taps.
inline constexpr std::string_view kAttackSpeedParameter = "attackSpeed";
inline constexpr std::string_view kFaceLayer = "Face";

class CastControllers {
  public:
    // Every character state on the base layer, starting in Idle; the blink loops on an
    // additive face layer that only touches the eyes.
    static const engine::AnimatorControllerPtr& Character();
    // Idle, Move (wobbles, cracks, then goes on to Jump by itself) and Jump (bursts open).
    static const engine::AnimatorControllerPtr& Egg();
    // A ride answers to every character state, since the rider's states are mirrored on
    // it: states of moving play the ride's drive clip, the others its idle.
    static const engine::AnimatorControllerPtr& Ride();
    static const engine::AnimatorControllerPtr& Car();
};

}  // namespace content
