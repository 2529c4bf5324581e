/*
 * Drives suspended coroutines by polling. Each awaitable's await_suspend records in the promise
 * what is awaited and in which frame the wait began, and Step later compares that with the clocks
 * in Time. When a routine awaits another, Step descends to the innermost one and resumes the
 * parents outward as their children finish. Exceptions are kept in the promise and passed up the
 * chain until Step or RethrowError throws them to the caller.
 */
#include "engine/time/Routine.h"

#include "engine/time/Time.h"

namespace engine {
namespace {

bool WaitOver(Routine::promise_type& promise) {
    switch (promise.wait) {
        case Routine::WaitKind::None:
            return true;
        case Routine::WaitKind::ScaledTime:
            return Time::time() >= promise.until;
        case Routine::WaitKind::RealTime:
            return Time::unscaledTime() >= promise.until;
        case Routine::WaitKind::Frame:
            // The frame check in StepChain has already passed, so a later frame has begun.
            return true;
        case Routine::WaitKind::Predicate:
            return promise.predicate();
        case Routine::WaitKind::Child:
            return false;  // handled by the caller
    }
    return true;
}

// Steps the innermost waiting routine of a chain; true when `handle` has finished.
bool StepChain(Routine::Handle handle) {
    Routine::promise_type& promise = handle.promise();
    if (promise.wait == Routine::WaitKind::Child) {
        Routine::Handle child = promise.child;
        // A child that finishes in this step lets its parent resume in the same frame.
        if (!child.done() && !StepChain(child)) return false;
        if (child.promise().error) {
            // The error moves up one level and this routine is not resumed; returning true makes
            // each awaiting parent do the same until Step throws it.
            promise.error = std::exchange(child.promise().error, nullptr);
            return true;
        }
    } else if (promise.waitFrame == Time::frameCount() || !WaitOver(promise)) {
        return false;
    }
    // Must come before resume, because the coroutine records its next wait while it runs and
    // clearing afterwards would erase it.
    promise.wait = Routine::WaitKind::None;
    promise.predicate = nullptr;
    handle.resume();
    return handle.done();
}

}  // namespace

bool Routine::Step() {
    if (Done()) return false;
    const bool finished = StepChain(handle_);
    // The exchange empties the slot before throwing, so the same error is not thrown twice.
    if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
    return !finished;
}

void Routine::RethrowError() {
    if (handle_ && handle_.promise().error)
        std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    parent.promise().wait = WaitKind::Child;
    // A borrowed handle: the awaited Routine must stay alive until the parent resumes, as a
    // temporary in the co_await expression does.
    parent.promise().child = handle_;
}

void Seconds::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const noexcept {
    handle.promise().wait = Routine::WaitKind::ScaledTime;
    handle.promise().waitFrame = Time::frameCount();
    // The deadline is fixed here: at time 2.0, a wait of 1.5 ends in the first stepped frame whose
    // time is at least 3.5.
    handle.promise().until = Time::time() + seconds;
}

void RealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const noexcept {
    handle.promise().wait = Routine::WaitKind::RealTime;
    handle.promise().waitFrame = Time::frameCount();
    handle.promise().until = Time::unscaledTime() + seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const noexcept {
    handle.promise().wait = Routine::WaitKind::Frame;
    handle.promise().waitFrame = Time::frameCount();
}

void Until::await_suspend(std::coroutine_handle<Routine::promise_type> handle) noexcept {
    handle.promise().wait = Routine::WaitKind::Predicate;
    handle.promise().waitFrame = Time::frameCount();
    // await_ready has already tested the predicate once and found it false, so the next test comes
    // in a later frame.
    handle.promise().predicate = std::move(predicate);
}

}  // namespace engine
