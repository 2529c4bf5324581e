#pragma once
// Runs every active, enabled Animator and SkeletonPlayer2D once a frame, in the animation
// phase (after tweens, before late update), in creation order. Add it to the world at
// start-up: `world.AddService<AnimationService>()`.
#include "engine/scene/Service.h"

namespace engine {

class AnimationService : public Service {
  public:
    void OnAnimate() override;

    // Logs one error per world when the live world has no AnimationService, so a missing
    // service reads as a wiring fault rather than as characters that silently stand still.
    static void Require();
};

}  // namespace engine
