/*
 * ShakeCamera starts a countdown that LateUpdate runs down, setting the noise gain from the share
 * left, so a new call restarts the shake instead of adding to it.
 */
#include "player/rigs/ViewrigShake.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void ViewrigShake::Awake() {
    instance_ = this;
    camera_ = gameObject().GetComponent<engine::VirtualCamera>();
}

void ViewrigShake::ShakeCamera(float intensity, float time) {
    if (camera_) camera_->amplitudeGain = intensity;
    startingIntensity = intensity;
    shakeTimer = time;
    shakeTimerTotal = time;
}

void ViewrigShake::LateUpdate() {
    if (shakeTimer <= 0) return;
    shakeTimer -= engine::Time::deltaTime();
    // With intensity 4 and 0.5 of 2 seconds left, done is 0.75 and the gain 1; the clamp makes the
    // last frame land on 0.
    const float done = shakeTimerTotal > 0 ? std::clamp(1 - shakeTimer / shakeTimerTotal, 0.0f, 1.0f) : 1.0f;
    if (camera_) camera_->amplitudeGain = startingIntensity * (1 - done);
}
