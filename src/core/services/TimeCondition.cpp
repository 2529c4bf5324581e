/*
 * Counts elapsed time up to a target, then runs the completion action once and stops until it is
 * started or continued again. Stopping and continuing have no effect before the first
 * ReStartTiming.
 */
#include "core/services/TimeCondition.h"

#include <algorithm>

#include "core/data/Utils.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

void TimeCondition::ReStartTiming(float timingTarget, bool resetTiming) {
    init = true;
    if (resetTiming) timeCurrent = 0;
    timeTarget = timingTarget;
    isStartTiming = true;
}

void TimeCondition::OnAddListener(std::function<void()> timingCompleted) {
    onCompleted = std::move(timingCompleted);
}

void TimeCondition::StopTiming() {
    if (init) isStartTiming = false;
}

void TimeCondition::ContinueTiming() {
    if (init) isStartTiming = true;
}

float TimeCondition::GetRemainingTime() const {
    return std::max(timeTarget - timeCurrent, 0.0f);
}

void TimeCondition::FixedUpdate() {
    UpdateTiming();
    if (!isStartTiming) return;
    timeCurrent += engine::Time::deltaTime();
    if (timeTarget > timeCurrent) return;
    // Cleared before the action runs, so that an action which calls ReStartTiming leaves the
    // countdown running; the reset in TimingCompleted then only puts the elapsed time back to 0.
    isStartTiming = false;
    if (onCompleted) onCompleted();
    TimingCompleted();
}

void AutoDestroyObjectController::Start() {
    if (isAutoOn) AutoDestroy(duration);
}

void AutoDestroyObjectController::AutoDestroy(float seconds) {
    engine::GameObject* object = &gameObject();
    StartRoutine(Utils::WaitForAction([object] { engine::World::Current()->Destroy(object); }, seconds));
}
