#pragma once
// The clocks of the frame loop, read through static accessors like the rest of the
// engine's services. Scaled time stands still at a time scale of 0; real time does not.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start
    float deltaTime = 0;      // scaled seconds of this frame (or of this physics step)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // scaled seconds of one physics step
    double fixedTime = 0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    float maximumDeltaTime = 0.1f;  // longer frames are clamped to this
};

class Time {
  public:
    static double time();
    static double unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Negative values are taken as 0, which stops scaled time and physics.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static double fixedTime();
    static uint64_t frameCount();
    static double realtimeSinceStartup() { return unscaledTime(); }

    // The state the accessors read; the world installs its own.
    static TimeState& State();
    static void Install(TimeState* state);
};

}  // namespace engine
