/*
 * Serves the frame loop's clocks from whichever TimeState is installed, or from a built-in one, so
 * the accessors work before any world exists. Readers share that state with the code that advances
 * it, and nothing here moves time forward.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
TimeState fallback;
TimeState* current = &fallback;
}  // namespace

TimeState& Time::State() {
    return *current;
}
void Time::Install(TimeState* state) {
    // The state is borrowed: its owner must call Install(nullptr) or install another before
    // destroying it, or the accessors read freed memory.
    current = state ? state : &fallback;
}

double Time::time() {
    // Inside a physics step the fixed clock answers instead, so the same game code works in both
    // kinds of update.
    return current->inFixedStep ? current->fixedTime : current->time;
}
double Time::unscaledTime() {
    return current->unscaledTime;
}
float Time::deltaTime() {
    return current->inFixedStep ? current->fixedDeltaTime : current->deltaTime;
}
float Time::unscaledDeltaTime() {
    return current->unscaledDeltaTime;
}
float Time::timeScale() {
    return current->timeScale;
}
void Time::SetTimeScale(float scale) {
    current->timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return current->fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    current->fixedDeltaTime = std::max(0.0f, seconds);
}
double Time::fixedTime() {
    return current->fixedTime;
}
uint64_t Time::frameCount() {
    return current->frameCount;
}

}  // namespace engine
