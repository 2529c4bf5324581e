#pragma once
// Which clip events and which normalised points a stretch of playback passes. Playback
// time is unwrapped (it keeps growing across loops), so each pass of a looping clip has
// its own span and an event fires once in each.
#include <cmath>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine::detail {

// A frame that steps over more passes than this raises the events of the last ones only.
inline constexpr int kMaxEventPassesPerStep = 32;

// Calls `raise(event)` for every event between `from` and `to` (seconds of unwrapped
// playback), `from` itself included when `includeFrom`, in playback order.
template <typename Raise>
void ForEachPassedEvent(const std::vector<AnimationEvent>& events, double length, bool loop, double from,
                        double to, bool includeFrom, Raise&& raise) {
    if (events.empty() || to < from || (to == from && !includeFrom)) return;
    auto passes = [&](double t) { return includeFrom ? t >= from && t <= to : t > from && t <= to; };
    if (!loop || length <= 0) {
        for (const AnimationEvent& event : events)
            if (passes(event.time)) raise(event);
        return;
    }
    double first = std::floor(from / length);
    const double last = std::floor(to / length);
    if (last - first >= kMaxEventPassesPerStep) first = last - kMaxEventPassesPerStep + 1;
    for (double pass = first; pass <= last; ++pass)
        for (const AnimationEvent& event : events)
            if (passes(pass * length + event.time)) raise(event);
}

// Whether normalised time moved past `point` (from excluded, to included). Points below 1
// repeat every pass (0.5, 1.5, 2.5...); a point of 1 or more is passed once.
inline bool PassedPoint(double from, double to, double point) {
    if (to <= from) return false;
    if (point >= 1) return from < point && point <= to;
    const double latest = std::floor(to - point) + point;
    return latest >= 0 && latest > from;
}

}  // namespace engine::detail
