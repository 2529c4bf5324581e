#pragma once
// A handle to a running tween: a value that changes over time from a start to an end,
// or a sequence of such tweens. The handle is a small value, copied freely like a
// pointer (a const handle still controls its tween); the tween itself lives in the
// world's TweenService, which ticks it in the frame's tween phase. Every operation
// on a handle whose tween is gone (killed, completed with auto-kill, or dead with its
// owner) does nothing, so game code may keep handles without checking them.
//
// Create tweens through `Tweens` (values, transform shorthands, text, sequences). Setup
// calls chain: `Tweens::Move(t, to, 0.5f).SetEase(Ease::OutBack).OnComplete(done);`.
//
// Every operation may be called from inside any tween's callbacks, including the
// tween's own: killing it, restarting it, reversing it, or destroying its owner. An
// operation that takes a tween over from inside one of its callbacks (pause, kill,
// rewind, goto...) stops what the tick was about to do next: pausing inside the last
// setter of a tween leaves it uncompleted.
#include <cstdint>
#include <functional>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {

enum class LoopType : uint8_t {
    Restart,      // every loop runs from start to end
    Yoyo,         // odd loops run back from end to start
    Incremental,  // every loop adds the whole change again (value tweens only)
};

inline constexpr int kInfiniteLoops = -1;

class Tween {
  public:
    using Callback = std::function<void()>;

    Tween() = default;

    // Setup. Delay and duration are seconds of the tween's clock: scaled game time, or
    // real time after SetUpdate(true).
    Tween SetEase(Ease ease, const EaseParams& params = {}) const;
    Tween SetDelay(float seconds) const;
    // Loops in all (1 plays once), or kInfiniteLoops. A sequence inside a sequence cannot loop forever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // True: the tween counts real time, so it runs on while the time scale is 0.
    Tween SetUpdate(bool realTime) const;
    // True by default: the tween is killed once it completes. Reusable tweens set false.
    Tween SetAutoKill(bool autoKill) const;
    // The tween also dies, silently, with `owner`, besides the owner or target it was made for.
    Tween SetLink(const Object& owner) const;
    // The end value is read as an offset from the start value.
    Tween SetRelative(bool relative = true) const;

    // Callbacks replace any set before. They run guarded: a throw is a logged error.
    //   OnStart         the tween leaves its start, after the delay (again after a rewind)
    //   OnPlay          its first frame, and whenever it goes from paused to playing
    //   OnUpdate        after every change of its value
    //   OnStepComplete  the end of every loop
    //   OnComplete      it reaches its end playing forward
    //   OnRewind        back at its start, by Rewind or by playing backwards
    //   OnKill          killed by Kill, KillAll or auto-kill; never when its owner dies
    Tween OnStart(Callback call) const;
    Tween OnPlay(Callback call) const;
    Tween OnUpdate(Callback call) const;
    Tween OnStepComplete(Callback call) const;
    Tween OnComplete(Callback call) const;
    Tween OnRewind(Callback call) const;
    Tween OnKill(Callback call) const;

    // Control. A tween inside a sequence is controlled through its sequence only.
    void Play() const;
    void Pause() const;
    void TogglePause() const;
    void PlayForward() const;
    // Runs back toward the start, where it raises OnRewind and pauses.
    void PlayBackwards() const;
    // Back to the start and paused; raises OnRewind when it had left the start.
    void Rewind(bool includeDelay = true) const;
    // From the start, playing; raises OnPlay, not OnRewind.
    void Restart(bool includeDelay = true) const;
    // To the end at once, with OnUpdate and OnComplete. An endless tween has no end and is left as it is.
    void Complete() const;
    // Ends the tween (after completing it when asked), raising OnKill.
    void Kill(bool complete = false) const;
    // To `seconds` (loops included, delay excluded), raising the callbacks it passes; then
    // playing or paused as asked.
    void Goto(float seconds, bool andPlay = false) const;

    // Changes of values keep the tween's time: a tween whose end moves every frame still
    // arrives at its end on time. Pass a duration of 0 or more to change that too.
    Tween ChangeEndValue(const TweenValue& end, float newDurationSeconds = -1) const;
    Tween ChangeStartValue(const TweenValue& start, float newDurationSeconds = -1) const;
    Tween ChangeValues(const TweenValue& start, const TweenValue& end, float newDurationSeconds = -1) const;

    // Queries.
    bool IsActive() const;    // alive: not killed and its owner alive
    bool IsPlaying() const;   // active and not paused
    bool IsComplete() const;  // active and at its end
    bool IsBackwards() const;
    // Seconds played, delay excluded; with loops, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinity for endless loops); delay excluded.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    float Delay() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

  private:
    friend class TweenService;
    friend class Sequence;
    Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never names a tween
};

}  // namespace engine
