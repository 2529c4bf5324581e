/*
 * Keeps timed calls in a map by id, with one heap per clock that orders them by due time. The map
 * decides what is still pending: cancelling erases only the map entry, and the heap item left
 * behind is skipped when it surfaces. Run takes due items from the scaled heap and then the real
 * one, updating each entry before its call so that the call may add or cancel timers.
 */
#include "engine/time/Timers.h"

#include "engine/base/Guard.h"
#include "engine/time/Time.h"

namespace engine {

TimerHandle TimerService::Add(ObjectId owner, TimerClock clock, double delaySeconds, double intervalSeconds,
                              std::function<void()> call) {
    const uint64_t id = nextId_++;
    const double now = clock == TimerClock::Scaled ? Time::time() : Time::unscaledTime();
    // A negative delay counts as 0, and the entry still waits for a later frame because of its
    // addedFrame.
    const double due = now + (delaySeconds > 0 ? delaySeconds : 0);
    entries_.emplace(id, Entry{owner, clock, due, intervalSeconds, Time::frameCount(), std::move(call)});
    (clock == TimerClock::Scaled ? scaled_ : real_).push({due, id});
    return {id};
}

void TimerService::Cancel(TimerHandle handle) {
    entries_.erase(handle.id);
}

void TimerService::CancelOwnedBy(ObjectId owner) {
    std::erase_if(entries_, [&](const auto& item) { return item.second.owner == owner; });
}

void TimerService::Run(double scaledNow, double realNow, uint64_t frame) {
    // `frame` must be the value Time::frameCount() gives during the calls, or entries added by
    // them could run at once.
    RunClock(scaled_, scaledNow, frame);
    RunClock(real_, realNow, frame);
}

void TimerService::RunClock(Heap& heap, double now, uint64_t frame) {
    std::vector<Due> later;  // due, but added this frame
    while (!heap.empty() && heap.top().due <= now) {
        const Due top = heap.top();
        heap.pop();
        auto it = entries_.find(top.id);
        if (it == entries_.end() || it->second.due != top.due) continue;  // cancelled or stale
        Entry& entry = it->second;
        if (entry.addedFrame == frame) {
            // Held outside the heap until the loop ends; pushed back now, it would surface again
            // at once and the loop would not finish.
            later.push_back(top);
            continue;
        }
        if (!Object::IsAlive(entry.owner)) {
            entries_.erase(it);
            continue;
        }
        // Copied because the entry may be erased before or during the call.
        std::function<void()> call = entry.call;
        // With interval 1, due 5 and now 9.5, the next due is max(6, 8.5) = 8.5: one late call
        // follows in the next frame, not four.
        if (entry.interval >= 0) {
            // Repeating: one call per frame at most; a long frame does not cause a burst.
            entry.due = std::max(entry.due + entry.interval, now - entry.interval);
            if (entry.interval == 0) entry.due = now;
            entry.addedFrame = frame;
            heap.push({entry.due, top.id});
        } else {
            entries_.erase(it);
        }
        SafeCall("Timed call", call);
    }
    for (const Due& due : later) heap.push(due);
}

void TimerService::Clear() {
    // nextId_ is kept, so handles from before the clear cannot match new entries.
    entries_.clear();
    scaled_ = {};
    real_ = {};
}

}  // namespace engine
