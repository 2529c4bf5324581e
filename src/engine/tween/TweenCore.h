#pragma once
// The state of one tween or sequence inside the TweenService, and the motion of its
// playhead: applying values and raising callbacks in order as it moves. Internal: game
// code holds `Tween` handles, which reach this through the service.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class TweenService;

struct TweenCore {
    enum class Type : uint8_t { Tweener, Sequence, Callback };
    // Shared so that a callback replaced or dropped while it runs stays alive until it returns.
    using CallbackPtr = std::shared_ptr<const Tween::Callback>;
    struct Child {
        TweenCore* core;
        double start;  // seconds from the start of the sequence's timeline
    };

    TweenCore(TweenService& service, Type type) : service(service), type(type) {}

    // Seconds of all loops, delay excluded; infinity for endless loops.
    double TotalDuration() const;
    // An unset id binds nothing; every tween has at least one of the two.
    bool LinksAlive() const {
        return (target.generation == 0 || Object::IsAlive(target)) &&
               (link.generation == 0 || Object::IsAlive(link));
    }
    bool Nested() const { return parent != nullptr; }

    // Moves the playhead to `to` (clamped to the tween), playing forward or backward,
    // applying values and raising the callbacks passed. False when the tween was taken
    // over meanwhile (killed, paused, moved by an operation, or its owner gone).
    bool MoveTo(double to, bool forward);
    // One frame of the tween's clock.
    void Tick(double seconds);
    // Back to the start without callbacks: values at their start, flags cleared.
    void ResetSilently(bool includeDelay);
    // Raises a callback; false when the tween was taken over during it.
    bool Raise(const CallbackPtr& call, uint32_t expectedVersion);
    bool Untouched(uint32_t expectedVersion);

    TweenService& service;
    Type type;
    uint32_t slot = 0;
    uint32_t generation = 0;
    ObjectId target{};  // the object written to; set by the shorthands
    ObjectId link{};    // the owner, from the factory or SetLink
    std::unique_ptr<TweenTrack> track;

    double duration = 0;  // one loop, seconds; for a sequence, its timeline
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    EaseParams easeParams;
    bool realTime = false;
    bool autoKill = true;

    double position = 0;  // seconds into the loops, 0 .. TotalDuration()
    float delayElapsed = 0;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool killed = false;
    bool begun = false;       // the track has read its start
    bool runStarted = false;  // OnStart raised since the last rewind
    bool playPending = true;  // OnPlay not yet raised for a tween created playing
    uint32_t version = 0;     // grows with every operation that takes the tween over
    uint64_t heldPass = 0;    // made or set playing during this tween pass: first moves in the next

    TweenCore* parent = nullptr;  // the sequence that holds it
    std::vector<Child> children;  // by start, then by order added
    double lastStart = 0;         // where the tween added last begins, for Join

    CallbackPtr onStart, onPlay, onUpdate, onStepComplete, onComplete, onRewind, onKill;

  private:
    void ApplyAt(double at, bool forward);
    bool MoveSequence(double from, double to, bool forward, uint32_t expectedVersion);
    bool MoveTimeline(int loop, double from, double to, uint32_t expectedVersion);
    bool MoveChildren(double from, double to, bool forward, uint32_t expectedVersion);
    void SetChildrenSilently(bool atEnd);
    int LoopsDoneAt(double at) const;
};

}  // namespace engine
