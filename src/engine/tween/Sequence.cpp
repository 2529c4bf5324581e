/*
 * Lays tweens out on a sequence's timeline: a call resolves the handles, checks them, and files
 * the child by its start in seconds. Open guards the sequence and Nestable the tween, so a refused
 * call leaves the timeline as it was and still returns the handle for chaining. Two running values
 * steer the next call: duration is where Append places a tween, lastStart where Join does.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/tween/TweenService.h"

namespace engine {
namespace {

// The sequence, when tweens may still be added to it.
TweenCore* Open(const Tween& sequence) {
    TweenService* service = TweenService::Instance();
    TweenCore* core = service ? service->Resolve(sequence) : nullptr;
    if (!core) return nullptr;
    if (core->type != TweenCore::Type::Sequence) {
        log::Error("Sequence operation on a tween that is not a sequence");
        return nullptr;
    }
    // A rewind clears position and runStarted but not begun, so a sequence that has once run stays
    // closed to new tweens.
    if (core->begun || core->runStarted || core->position > 0) {
        log::Error("Tweens can only be added to a sequence before it starts");
        return nullptr;
    }
    return core;
}

// The tween, when it may go into `sequence`.
TweenCore* Nestable(TweenCore& sequence, const Tween& tween) {
    TweenCore* core = sequence.service.Resolve(tween);
    if (!core) return nullptr;  // a dead tween adds nothing
    // The walk goes up through all parents, since putting an outer sequence into one it already
    // holds would close a loop of parents.
    for (const TweenCore* up = &sequence; up; up = up->parent)
        if (up == core) {
            log::Error("A sequence cannot hold itself");
            return nullptr;
        }
    if (core->Nested() || core->begun || core->runStarted || core->position > 0) {
        log::Error("Only a tween that has not started and is in no sequence can go into a sequence");
        return nullptr;
    }
    // An endless child has an infinite length, which would make the sequence's duration infinite
    // too.
    if (core->loops < 0) {
        log::Warn("A tween inside a sequence cannot loop forever; it plays once");
        core->loops = 1;
    }
    return core;
}

// The delay counts once, not per loop: a delay of 0.5 and two loops of 1 s take 2.5 s.
double Span(const TweenCore& core) {
    return core.delay + core.TotalDuration();
}

void Place(TweenCore& sequence, TweenCore& child, double start) {
    child.parent = &sequence;
    child.playing = false;
    child.playPending = false;
    auto& children = sequence.children;
    // upper_bound puts the child after those with the same start, so ties run in the order they
    // were added. MoveChildren relies on this sorting.
    auto at = std::upper_bound(children.begin(), children.end(), start,
                               [](double value, const TweenCore::Child& item) { return value < item.start; });
    children.insert(at, {&child, start});
    // The duration only grows here: a 1 s tween inserted at 0.5 leaves a 3 s sequence at 3 s.
    sequence.duration = std::max(sequence.duration, start + Span(child));
    sequence.lastStart = start;
}

void Shift(TweenCore& sequence, double seconds) {
    for (TweenCore::Child& child : sequence.children) child.start += seconds;
    sequence.duration += seconds;
    sequence.lastStart += seconds;
}

}  // namespace

Sequence Sequence::Append(Tween tween) const {
    if (TweenCore* core = Open(*this))
        if (TweenCore* child = Nestable(*core, tween)) Place(*core, *child, core->duration);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (TweenCore* core = Open(*this))
        if (TweenCore* child = Nestable(*core, tween)) Place(*core, *child, core->lastStart);
    return *this;
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
    if (TweenCore* core = Open(*this))
        if (TweenCore* child = Nestable(*core, tween)) Place(*core, *child, std::max(0.0f, seconds));
    return *this;
}

Sequence Sequence::Prepend(Tween tween) const {
    if (TweenCore* core = Open(*this))
        if (TweenCore* child = Nestable(*core, tween)) {
            // Making room comes first. Prepending 0.5 s to a 2 s sequence shifts it to 2.5 s, and
            // Place then keeps that maximum; a Join that follows starts at 0.
            Shift(*core, Span(*child));
            Place(*core, *child, 0);
        }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // An interval has no child, only a longer duration. lastStart stays, so a Join after it still
    // lines up with the last tween.
    if (TweenCore* core = Open(*this)) core->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenCore* core = Open(*this)) Shift(*core, std::max(0.0f, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(Callback call) const {
    if (TweenCore* core = Open(*this)) InsertCallback(static_cast<float>(core->duration), std::move(call));
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, Callback call) const {
    TweenCore* core = Open(*this);
    if (!core) return *this;
    auto callback = std::make_unique<TweenCore>(core->service, TweenCore::Type::Callback);
    callback->link = core->link;
    callback->autoKill = false;
    callback->onComplete = std::make_shared<const Callback>(std::move(call));
    // The reference is taken before the pointer moves to the service, because Place still needs
    // the core.
    TweenCore& child = *callback;
    core->service.Add(std::move(callback));
    Place(*core, child, std::max(0.0f, seconds));
    return *this;
}

}  // namespace engine
