/*
 * Carries out handle calls on the core that the handle resolves to; when there is none, a call
 * does nothing and a query gives a default. Setup works on nested tweens as well, while control
 * calls other than Kill are refused for them by Controllable. A control call that takes a tween
 * over raises its version, so a tick or move already under way finds at its next check that it
 * must stop. Calls that raise a callback themselves pass on the new version for the same check.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/tween/TweenService.h"

namespace engine {
namespace {

// With no service around, a handle answers like one whose tween is dead.
TweenCore* Find(const Tween& tween) {
    TweenService* service = TweenService::Instance();
    return service ? service->Resolve(tween) : nullptr;
}

// A tween inside a sequence moves with the sequence only.
TweenCore* Controllable(const Tween& tween, const char* operation) {
    TweenCore* core = Find(tween);
    if (core && core->Nested()) {
        log::Warn("Tween {} ignored: the tween belongs to a sequence", operation);
        return nullptr;
    }
    return core;
}

// An empty function becomes null, which Raise skips, so setting an empty callback clears the old
// one. The pointer is shared so that Raise can keep the function alive while it replaces itself.
TweenCore::CallbackPtr Share(Tween::Callback call) {
    if (!call) return nullptr;
    return std::make_shared<const Tween::Callback>(std::move(call));
}

}  // namespace

// ---------------------------------------------------------------- setup

Tween Tween::SetEase(Ease ease, const EaseParams& params) const {
    if (TweenCore* core = Find(*this)) {
        core->ease = ease;
        core->easeParams = params;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenCore* core = Find(*this)) core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenCore* core = Find(*this)) {
        // Nestable enforces this when a tween is added; it is repeated here because setup calls
        // still reach a tween that is already nested.
        if (loops < 0 && core->Nested()) {
            log::Warn("A tween inside a sequence cannot loop forever; it plays once");
            loops = 1;
        }
        // Any negative count becomes kInfiniteLoops, and 0 becomes 1.
        core->loops = loops < 0 ? kInfiniteLoops : std::max(loops, 1);
        core->loopType = type;
    }
    return *this;
}

Tween Tween::SetUpdate(bool realTime) const {
    if (TweenCore* core = Find(*this)) core->realTime = realTime;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (TweenCore* core = Find(*this)) core->autoKill = autoKill;
    return *this;
}

Tween Tween::SetLink(const Object& owner) const {
    if (TweenCore* core = Find(*this)) core->link = owner.Id();
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (TweenCore* core = Find(*this); core && core->track) core->track->SetRelative(relative);
    return *this;
}

Tween Tween::OnStart(Callback call) const {
    if (TweenCore* core = Find(*this)) core->onStart = Share(std::move(call));
    return *this;
}
Tween Tween::OnPlay(Callback call) const {
    if (TweenCore* core = Find(*this)) core->onPlay = Share(std::move(call));
    return *this;
}
Tween Tween::OnUpdate(Callback call) const {
    if (TweenCore* core = Find(*this)) core->onUpdate = Share(std::move(call));
    return *this;
}
Tween Tween::OnStepComplete(Callback call) const {
    if (TweenCore* core = Find(*this)) core->onStepComplete = Share(std::move(call));
    return *this;
}
Tween Tween::OnComplete(Callback call) const {
    if (TweenCore* core = Find(*this)) core->onComplete = Share(std::move(call));
    return *this;
}
Tween Tween::OnRewind(Callback call) const {
    if (TweenCore* core = Find(*this)) core->onRewind = Share(std::move(call));
    return *this;
}
Tween Tween::OnKill(Callback call) const {
    if (TweenCore* core = Find(*this)) core->onKill = Share(std::move(call));
    return *this;
}

// ---------------------------------------------------------------- control

void Tween::Play() const {
    TweenCore* core = Controllable(*this, "Play");
    if (!core || core->playing) return;
    // Forward, a complete tween has nothing left to play. Backwards, a tween at 0 may still have a
    // run open, for example after Goto(0); it is let through so that MoveTo can close the run and
    // raise OnRewind.
    if (core->backwards ? core->position <= 0 && !core->runStarted : core->complete) return;  // nowhere to go
    core->playing = true;
    // Clearing the pending flag keeps the next Tick from raising OnPlay a second time.
    core->playPending = false;
    core->service.Hold(*core);
    // The version is raised before the callback runs, so that a control call made inside it shows
    // as a later change.
    const uint32_t v = ++core->version;
    core->Raise(core->onPlay, v);
}

void Tween::Pause() const {
    TweenCore* core = Controllable(*this, "Pause");
    if (!core || !core->playing) return;
    core->playing = false;
    // A Pause from inside a callback stops the move in progress through this: its next check sees
    // another version and returns.
    ++core->version;
}

void Tween::TogglePause() const {
    TweenCore* core = Controllable(*this, "TogglePause");
    if (!core) return;
    if (core->playing)
        Pause();
    else
        Play();
}

void Tween::PlayForward() const {
    TweenCore* core = Controllable(*this, "PlayForward");
    if (!core) return;
    // Only a real change of direction counts as a takeover. If the tween is already playing, Play
    // returns early and OnPlay is not raised for the turn.
    if (core->backwards) {
        core->backwards = false;
        ++core->version;
    }
    Play();
}

void Tween::PlayBackwards() const {
    TweenCore* core = Controllable(*this, "PlayBackwards");
    if (!core) return;
    if (!core->backwards) {
        core->backwards = true;
        ++core->version;
    }
    Play();
}

void Tween::Rewind(bool includeDelay) const {
    TweenCore* core = Controllable(*this, "Rewind");
    if (!core) return;
    // Read before ResetSilently, which clears all three; a tween that never left its start raises
    // no OnRewind.
    const bool away = core->position > 0 || core->runStarted || core->complete;
    const uint32_t v = ++core->version;
    core->playing = false;
    core->playPending = false;
    core->backwards = false;
    core->ResetSilently(includeDelay);
    if (away) core->Raise(core->onRewind, v);
}

void Tween::Restart(bool includeDelay) const {
    TweenCore* core = Controllable(*this, "Restart");
    if (!core) return;
    const uint32_t v = ++core->version;
    core->backwards = false;
    core->ResetSilently(includeDelay);
    // Set without asking whether the tween was playing, so a restart raises OnPlay even in the
    // middle of a run.
    core->playing = true;
    core->playPending = false;
    core->service.Hold(*core);
    core->Raise(core->onPlay, v);
}

void Tween::Complete() const {
    TweenCore* core = Controllable(*this, "Complete");
    // An endless tween has an infinite total, so there is no position to move it to.
    if (!core || core->complete || core->loops < 0) return;
    ++core->version;
    core->backwards = false;
    core->delayElapsed = core->delay;
    // MoveTo raises what lies on the way: a tween of three loops still in its first one gets
    // OnStepComplete three times, then OnComplete. Auto-kill may follow, so the core is not used
    // after this.
    core->MoveTo(core->TotalDuration(), true);
}

void Tween::Kill(bool complete) const {
    TweenCore* core = Find(*this);
    if (!core) return;
    // A nested tween is killed where it stands, since Complete would refuse it.
    if (complete && !core->Nested()) {
        Complete();
        core = Find(*this);  // completing may have auto-killed it
        if (!core) return;
    }
    core->service.Kill(*core, true);
}

void Tween::Goto(float seconds, bool andPlay) const {
    TweenCore* core = Controllable(*this, "Goto");
    if (!core) return;
    const uint32_t v = ++core->version;
    core->delayElapsed = core->delay;
    const double to = std::clamp(static_cast<double>(seconds), 0.0, core->TotalDuration());
    // Staying in place counts as forward, so Goto(0) on a fresh tween opens its run and raises
    // OnStart.
    const bool forward = to >= core->position;
    core->MoveTo(to, forward);
    // When a callback has taken the tween over during the move, its choice of playing or paused
    // stands.
    if (!core->Untouched(v)) return;
    // A tween that has reached its end stays paused even with andPlay. OnPlay is not raised here.
    core->playing = andPlay && !core->complete;
}

// ---------------------------------------------------------------- values

Tween Tween::ChangeEndValue(const TweenValue& end, float newDurationSeconds) const {
    TweenCore* core = Find(*this);
    if (!core) return *this;
    if (!core->track || !core->track->SetEnd(end)) log::Error("ChangeEndValue: the tween has no such value");
    // The position is kept in seconds, so a new duration changes the share played: 1 s into 2 s is
    // half, but a quarter once the duration is 4 s. This applies even when the value was refused.
    if (newDurationSeconds >= 0) core->duration = newDurationSeconds;
    return *this;
}

Tween Tween::ChangeStartValue(const TweenValue& start, float newDurationSeconds) const {
    TweenCore* core = Find(*this);
    if (!core) return *this;
    if (!core->track || !core->track->SetStart(start))
        log::Error("ChangeStartValue: the tween has no such value");
    if (newDurationSeconds >= 0) core->duration = newDurationSeconds;
    return *this;
}

Tween Tween::ChangeValues(const TweenValue& start, const TweenValue& end, float newDurationSeconds) const {
    ChangeStartValue(start, newDurationSeconds);
    // The duration was set by the first call; the default of -1 leaves it alone here.
    return ChangeEndValue(end);
}

// ---------------------------------------------------------------- queries

bool Tween::IsActive() const {
    return Find(*this) != nullptr;
}
// A nested tween's own playing flag is cleared by Place, so the outermost sequence gives the
// answer.
bool Tween::IsPlaying() const {
    const TweenCore* core = Find(*this);
    if (!core) return false;
    while (core->parent) core = core->parent;
    return core->playing;
}
bool Tween::IsComplete() const {
    const TweenCore* core = Find(*this);
    return core && core->complete;
}
bool Tween::IsBackwards() const {
    const TweenCore* core = Find(*this);
    return core && core->backwards;
}
float Tween::Elapsed(bool includeLoops) const {
    const TweenCore* core = Find(*this);
    if (!core) return 0;
    if (includeLoops || core->duration <= 0) return static_cast<float>(core->position);
    const double within = std::fmod(core->position, core->duration);
    // The end of a loop reads as a full loop, not as the start of the next: with a duration of 2,
    // position 4 gives 2 and position 5 gives 1. Only position 0 gives 0.
    return static_cast<float>(within == 0 && core->position > 0 ? core->duration : within);
}
float Tween::Duration(bool includeLoops) const {
    const TweenCore* core = Find(*this);
    if (!core) return 0;
    return static_cast<float>(includeLoops ? core->TotalDuration() : core->duration);
}
int Tween::CompletedLoops() const {
    const TweenCore* core = Find(*this);
    // Without a duration there is nothing to divide by; such a tween has done one loop once it is
    // complete.
    if (!core || core->duration <= 0) return core && core->complete ? 1 : 0;
    const int done = static_cast<int>(std::floor(core->position / core->duration));
    return core->loops > 0 ? std::min(done, core->loops) : done;
}
float Tween::Delay() const {
    const TweenCore* core = Find(*this);
    return core ? core->delay : 0;
}

}  // namespace engine
