/*
 * Carries out a component's side of enabling, ticking, routines and timers, and leaves the
 * scheduling to the current World. The base tick hooks clear a flag when they run, which is how a
 * component without an override drops out of ticking. Routines are refused on an inactive object,
 * whereas timers are filed under the component's id with no such check.
 */
#include "engine/scene/Component.h"

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
    if (registered_)
        if (World* world = World::Current()) world->Unregister(*this);
}

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}
bool Component::CompareTag(std::string_view tag) const {
    return owner_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object only the flag changes and no hook runs.
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) return;
    World& world = *World::Current();
    if (value) {
        std::vector<Component*> one{this};
        world.WakeAndEnable(one);
    } else if (enabledCalled_) {
        // Cleared before the hook, so the flag is already right while OnDisable runs and also if
        // it throws.
        enabledCalled_ = false;
        SafeCall("OnDisable", [&] { OnDisable(); });
    }
}

void Component::OnTriggerStay(Collider&) {
    hearsTriggerStay_ = false;
}
void Component::Update() {
    // The first base call turns ticks_ from 7 into 6, which leaves the fixed and late ticks on.
    ticks_ &= ~kTickUpdate;
}
void Component::FixedUpdate() {
    ticks_ &= ~kTickFixed;
}
void Component::LateUpdate() {
    ticks_ &= ~kTickLate;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (routine.Done()) {
        // A routine that ended before its first wait may have ended by throwing; its error
        // surfaces here, inside the guard, and the empty handle says that there is nothing to
        // stop.
        SafeCall("Routine", [&] { routine.RethrowError(); });
        return {};
    }
    if (!owner_ || !owner_->activeInHierarchy()) {
        log::Error("Routine started on inactive object {}", owner_ ? owner_->name() : "?");
        return {};
    }
    return World::Current()->AddRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) World::Current()->RemoveRoutine(handle);
}

void Component::StopAllRoutines() {
    if (routineCount_ > 0) World::Current()->StopRoutinesOf(*this);
}

TimerHandle Component::Invoke(std::function<void()> call, float delaySeconds) {
    return World::Current()->timers().Add(Id(), TimerClock::Scaled, delaySeconds, -1, std::move(call));
}

TimerHandle Component::InvokeRepeating(std::function<void()> call, float delaySeconds,
                                       float intervalSeconds) {
    // Invoke passes a negative interval for a single call, so an interval of -2 becomes 0 here to
    // keep the timer a repeating one.
    return World::Current()->timers().Add(Id(), TimerClock::Scaled, delaySeconds,
                                          intervalSeconds > 0 ? intervalSeconds : 0, std::move(call));
}

TimerHandle Component::DelayedCall(float realSeconds, std::function<void()> call) {
    return World::Current()->timers().Add(Id(), TimerClock::Real, realSeconds, -1, std::move(call));
}

void Component::CancelTimer(TimerHandle handle) {
    World::Current()->timers().Cancel(handle);
}
void Component::CancelAllTimers() {
    World::Current()->timers().CancelOwnedBy(Id());
}
bool Component::IsTimerPending(TimerHandle handle) const {
    return World::Current()->timers().IsPending(handle);
}

}  // namespace engine
