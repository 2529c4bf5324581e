/*
 * Moves the object in two phases driven by one timer: a sine rise above the start position, then a
 * constant-speed move to the fall point.
 */
#include "core/ui/JumpingMoneyEffect.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void JumpingMoneyEffect::Start() {
    initialPosition = transform().position();
    jumpTimer = 0;
}

void JumpingMoneyEffect::Update() {
    const float dt = engine::Time::deltaTime();
    // Half the duration covers sine angles from 0 to 90 degrees: with 1 second and height 5, 0.25
    // s gives a rise of about 3.54. A zero duration skips this branch and its division.
    if (jumpTimer < jumpDuration * 0.5f) {
        const float rise = std::sin(jumpTimer / jumpDuration * std::numbers::pi_v<float>) * jumpHeight;
        transform().SetPosition(initialPosition + engine::kVec3Up * rise);
        jumpTimer += dt;
        return;
    }
    transform().SetPosition(engine::MoveTowards(transform().position(), fallPosition, kFallSpeed * dt));
}
