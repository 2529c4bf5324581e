/*
 * Moves a tween through its time and writes the value for each point. Tick spends the delay and
 * gives the rest to MoveTo, which sets the position, applies the value or moves the children, then
 * raises callbacks. For a sequence the path runs through MoveSequence, MoveTimeline and
 * MoveChildren back into each child's MoveTo. Setters and callbacks may kill, pause or restart the
 * tween, so a move remembers the version it began with and gives up once Untouched returns false.
 * The silent functions place tweens without raising callbacks.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Guard.h"
#include "engine/tween/TweenService.h"

namespace engine {
namespace {

struct LoopPoint {
    int loop;
    double local;  // seconds into that loop
};

// A point on a boundary between loops belongs to the end of the earlier loop.
LoopPoint Split(double at, double duration, int loops) {
    // Needs a duration above 0. With a duration of 2, 5 is loop 2 at 1 s, while 4 first gives loop
    // 2 at 0 and is then turned into loop 1 at 2 s.
    int loop = static_cast<int>(std::floor(at / duration));
    double local = at - loop * duration;
    if (loop > 0 && local <= 0) {
        --loop;
        local = duration;
    }
    // Catches a position past the last loop, as when SetLoops has lowered the count of a tween
    // already under way.
    if (loops > 0 && loop >= loops) {
        loop = loops - 1;
        local = duration;
    }
    return {std::max(loop, 0), std::clamp(local, 0.0, duration)};
}

}  // namespace

double TweenCore::TotalDuration() const {
    // Tested before the loops, so an endless tween of no length ends at once rather than never.
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * std::max(loops, 1);
}

// A boundary counts as done here, unlike in Split: with a duration of 2, position 4 gives two
// loops done, though Split still places it in loop 1. Callers must rule out a duration of 0.
int TweenCore::LoopsDoneAt(double at) const {
    const int done = static_cast<int>(std::floor(at / duration));
    return loops > 0 ? std::min(done, loops) : done;
}

// After false the caller must leave the tween alone: it was killed, a control call took it over,
// or an owner died, in which case it is killed here without OnKill.
bool TweenCore::Untouched(uint32_t expectedVersion) {
    if (killed || version != expectedVersion) return false;
    if (!LinksAlive()) {
        service.Kill(*this, false);
        return false;
    }
    return true;
}

bool TweenCore::Raise(const CallbackPtr& call, uint32_t expectedVersion) {
    if (call) {
        // A copy on purpose: the callback may replace itself, freeing the one it runs in.
        const CallbackPtr keep = call;  // NOLINT(performance-unnecessary-copy-initialization)
        SafeCall("Tween callback", *keep);
    }
    // Checked even when no callback is set, as a setter or child that ran before may have changed
    // things.
    return Untouched(expectedVersion);
}

void TweenCore::ApplyAt(double at, bool forward) {
    if (!track) return;
    float share;
    int offset = 0;
    if (duration <= 0) {
        // A tween of no length has only two values, its end and its start, and the direction picks
        // one.
        share = forward ? 1.0f : 0.0f;
    } else {
        // Split's boundary rule makes a finished loop show its end value instead of jumping to the
        // start of a loop that has not begun.
        const LoopPoint point = Split(at, duration, loops);
        const float t = static_cast<float>(point.local / duration);
        const bool mirrored = loopType == LoopType::Yoyo && point.loop % 2 == 1;
        // A mirrored loop runs the same ease curve backwards: a quarter into loop 1, the curve is
        // read at 0.75.
        share = EaseValue(ease, mirrored ? 1 - t : t, easeParams);
        if (loopType == LoopType::Incremental) offset = point.loop;
    }
    SafeCall("Tween setter", [&] { track->Apply(share, offset); });
}

bool TweenCore::MoveTo(double to, bool forward) {
    const uint32_t v = version;
    if (!Untouched(v)) return false;
    const double total = TotalDuration();
    to = std::clamp(to, 0.0, total);
    const double from = position;
    const bool wasStarted = runStarted;
    // runStarted lasts for one run, begun for the tween's life. A rewind clears only the first, so
    // OnStart is raised again on the next run but the track is not begun twice.
    if (forward && !runStarted) {
        runStarted = true;
        if (!begun) {
            begun = true;
            if (track) SafeCall("Tween start", [&] { track->Begin(); });
        }
        if (!Raise(onStart, v)) return false;
    }
    if (!forward) complete = false;
    // Set before values and callbacks, so that code run from them reads the new time.
    position = to;
    if (type == Type::Sequence) {
        if (!MoveSequence(from, to, forward, v)) return false;
    } else if (track) {
        ApplyAt(to, forward);
        if (!Untouched(v)) return false;
    }
    if (!Raise(onUpdate, v)) return false;

    if (forward) {
        const bool ends = to >= total && !complete;
        // One big step may finish several loops: with a duration of 1, going from 0.5 to 2.2
        // raises OnStepComplete twice. A tween of no length gets one, when it ends.
        const int steps = duration > 0 ? LoopsDoneAt(to) - LoopsDoneAt(from) : (ends ? 1 : 0);
        for (int i = 0; i < steps; ++i)
            if (!Raise(onStepComplete, v)) return false;
        if (ends) {
            // The state is final before OnComplete runs, so the callback can restart or reverse
            // the tween; that changes the version and skips the auto-kill below.
            complete = true;
            playing = false;
            if (!Raise(onComplete, v)) return false;
            // A nested tween is kept, since its sequence may play it again in another loop or
            // backwards.
            if (autoKill && !parent) service.Kill(*this, true);
        }
    } else if (to <= 0) {
        playing = false;
        runStarted = false;
        // wasStarted covers a run that was opened but never got past 0. A tween already resting at
        // its start raises nothing.
        if (from > 0 || wasStarted) return Raise(onRewind, v);
    }
    return true;
}

void TweenCore::Tick(double seconds) {
    const uint32_t v = version;
    if (playPending) {
        playPending = false;
        if (!Raise(onPlay, v)) return;
    }
    // The delay is waited for only when playing forward. Time beyond it is played in the same
    // tick: with a delay of 0.5, 0.4 of it spent and a tick of 0.25, the tween moves by 0.15 s.
    if (!backwards && delayElapsed < delay) {
        delayElapsed += static_cast<float>(seconds);
        if (delayElapsed < delay) return;
        seconds = delayElapsed - delay;
        delayElapsed = delay;
    }
    MoveTo(backwards ? position - seconds : position + seconds, !backwards);
}

void TweenCore::ResetSilently(bool includeDelay) {
    position = 0;
    complete = false;
    runStarted = false;
    if (includeDelay) delayElapsed = 0;
    // A value tween that has not begun and was given no start has no start value to write, so its
    // target is left untouched.
    if (type == Type::Sequence)
        SetChildrenSilently(false);
    else if (begun || (track && track->HasGivenStart()))
        ApplyAt(0, false);
}

void TweenCore::SetChildrenSilently(bool atEnd) {
    auto place = [atEnd](TweenCore& child) {
        // A child whose owner is dead is skipped, as its setter could reach into an object that is
        // gone.
        if (child.killed || !child.LinksAlive()) return;
        if (!atEnd) {
            child.ResetSilently(true);
            return;
        }
        child.position = child.TotalDuration();
        child.complete = true;
        child.runStarted = true;
        child.delayElapsed = child.delay;
        // A child that has not played yet must begin before its end value can be applied.
        if (!child.begun) {
            child.begun = true;
            if (child.track) SafeCall("Tween start", [&] { child.track->Begin(); });
        }
        if (child.type == Type::Sequence)
            child.SetChildrenSilently(true);
        else
            child.ApplyAt(child.position, true);
    };
    // Back to the start in reverse, so that the earliest tween of a value sets it last.
    if (atEnd)
        for (size_t i = 0; i < children.size(); ++i) place(*children[i].core);
    else
        for (size_t i = children.size(); i-- > 0;) place(*children[i].core);
}

// Cuts a step into one piece per loop, so that children are not skipped when it crosses
// boundaries. With a duration of 2, going from 1.5 to 4.5 runs 1.5 to 2, then 0 to 2, then 0 to
// 0.5.
bool TweenCore::MoveSequence(double from, double to, bool forward, uint32_t expectedVersion) {
    if (duration <= 0) return MoveChildren(0, 0, forward, expectedVersion);
    const LoopPoint a = Split(from, duration, loops);
    const LoopPoint b = Split(to, duration, loops);
    if (forward) {
        for (int loop = a.loop; loop <= b.loop; ++loop) {
            // A new loop starts with all children back at their start. A yoyo loop turns around
            // where it is, so its children must stay put.
            if (loop > a.loop && loopType != LoopType::Yoyo) SetChildrenSilently(false);
            if (!MoveTimeline(loop, loop == a.loop ? a.local : 0, loop == b.loop ? b.local : duration,
                              expectedVersion))
                return false;
        }
    } else {
        for (int loop = a.loop; loop >= b.loop; --loop) {
            if (loop < a.loop && loopType != LoopType::Yoyo) SetChildrenSilently(true);
            if (!MoveTimeline(loop, loop == a.loop ? a.local : duration, loop == b.loop ? b.local : 0,
                              expectedVersion))
                return false;
        }
    }
    return true;
}

bool TweenCore::MoveTimeline(int loop, double from, double to, uint32_t expectedVersion) {
    // An odd yoyo loop runs its timeline back: with a duration of 2, 0.5 to 1 becomes 1.5 to 1,
    // and the children move backwards although the sequence plays forward.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        from = duration - from;
        to = duration - to;
    }
    return MoveChildren(from, to, to >= from, expectedVersion);
}

bool TweenCore::MoveChildren(double from, double to, bool forward, uint32_t expectedVersion) {
    if (forward) {
        for (size_t i = 0; i < children.size(); ++i) {
            TweenCore& child = *children[i].core;
            const double begin = children[i].start + child.delay;
            if (child.killed || child.complete || to < begin) continue;
            // Capped at the child's length, so a step that passes over a whole child still
            // completes it.
            const double target = std::min(to - begin, child.TotalDuration());
            // A child already in place is not moved again, which would repeat its OnUpdate.
            if (child.runStarted && child.position == target) continue;
            // The delay is already part of begin, so it is marked as spent.
            child.delayElapsed = child.delay;
            child.MoveTo(target, true);
            // This asks about the sequence, not the child: a child's callback may have killed or
            // paused the sequence, and then the loop must not go on.
            if (!Untouched(expectedVersion)) return false;
        }
        return true;
    }
    for (size_t i = children.size(); i-- > 0;) {
        TweenCore& child = *children[i].core;
        const double begin = children[i].start + child.delay;
        const double total = child.TotalDuration();
        // Children that have not run, or whose end still lies at or before `to`, have nothing to
        // undo. A callback at 1 s is thus armed again only once the timeline drops below 1 s.
        if (child.killed || (!child.runStarted && !child.complete) || to >= begin + total) continue;
        if (total <= 0) {  // an inserted callback: armed again, silently
            child.runStarted = child.complete = false;
            continue;
        }
        const double target = std::max(to - begin, 0.0);
        // A target of 0 is let through, so that MoveTo can close the child's run and raise its
        // OnRewind.
        if (child.position == target && target > 0) continue;
        child.MoveTo(target, false);
        if (!Untouched(expectedVersion)) return false;
    }
    return true;
}

}  // namespace engine
