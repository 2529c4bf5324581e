/*
 * Makes tweens out of stored definitions, once, at Awake or at the first call that needs them, and
 * passes playback calls on to all of them. The lists of definitions and tweens run in parallel by
 * index, which Restart uses to look up autoplay. The tweens are linked to this component as well
 * as to what they animate.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenAnimation::Add(TweenDefinition definition) {
    definitions_.push_back(std::move(definition));
    // Before the build a definition is only stored, and Build makes its tween later; after it, the
    // tween is made here so that both lists keep the same length.
    if (built_) tweens_.push_back(Make(definitions_.back()));
}

const std::vector<Tween>& TweenAnimation::tweens() {
    Build();
    return tweens_;
}

Tween TweenAnimation::tween(size_t index) {
    Build();
    // An index past the end gives an empty handle, on which each operation does nothing.
    return index < tweens_.size() ? tweens_[index] : Tween();
}

void TweenAnimation::Awake() {
    Build();
}

void TweenAnimation::Build() {
    if (built_) return;
    // Set before the loop, so that a nested call returns at once instead of making the tweens
    // twice.
    built_ = true;
    tweens_.reserve(definitions_.size());
    for (const TweenDefinition& definition : definitions_) tweens_.push_back(Make(definition));
}

// A definition that lacks its accessors yields an empty handle. Build stores that too, so the
// tweens after it keep their indexes.
Tween TweenAnimation::Make(const TweenDefinition& d) {
    Transform& target = d.target ? *d.target : transform();
    Tween tween;
    switch (d.kind) {
        case TweenKind::Move:
            tween = Tweens::Move(target, d.to.AsVec3(), d.duration);
            break;
        case TweenKind::LocalMove:
            tween = Tweens::LocalMove(target, d.to.AsVec3(), d.duration);
            break;
        case TweenKind::Scale:
            tween = Tweens::Scale(target, d.to.AsVec3(), d.duration);
            break;
        case TweenKind::Rotate:
            tween = Tweens::Rotate(target, d.to.AsVec3(), d.duration, RotateMode::Beyond360);
            break;
        case TweenKind::LocalRotate:
            tween = Tweens::LocalRotate(target, d.to.AsVec3(), d.duration, RotateMode::Beyond360);
            break;
        case TweenKind::Fade:
            if (!d.getColor || !d.setColor) {
                log::Error("{}: a fade needs getColor and setColor", name());
                return {};
            }
            tween =
                Tweens::Fade(*this, d.getColor, d.setColor, static_cast<float>(d.to.AsScalar()), d.duration);
            break;
        case TweenKind::AnchoredPosition:
            if (!d.getAnchored || !d.setAnchored) {
                log::Error("{}: an anchored move needs getAnchored and setAnchored", name());
                return {};
            }
            tween = Tweens::To(*this, d.getAnchored, d.setAnchored, d.to.AsVec2(), d.duration);
            break;
        case TweenKind::PunchPosition:
            tween = Tweens::PunchPosition(target, d.to.AsVec3(), d.duration, d.vibrato, d.elasticity);
            break;
        case TweenKind::PunchScale:
            tween = Tweens::PunchScale(target, d.to.AsVec3(), d.duration, d.vibrato, d.elasticity);
            break;
        case TweenKind::PunchRotation:
            tween = Tweens::PunchRotation(target, d.to.AsVec3(), d.duration, d.vibrato, d.elasticity);
            break;
    }
    const bool punch = d.kind == TweenKind::PunchPosition || d.kind == TweenKind::PunchScale ||
                       d.kind == TweenKind::PunchRotation;
    // Without a `from` the start is left open, to be taken from the target at the first start.
    if (d.from && !punch) {
        // Euler kinds keep their values as Vec3 like their end.
        tween.ChangeStartValue(*d.from);
    }
    tween.SetLink(*this)
        .SetEase(d.ease)
        .SetDelay(d.delay)
        .SetLoops(d.loops, d.loopType)
        .SetUpdate(d.realTime)
        .SetAutoKill(d.autoKill)
        .SetRelative(d.relative)
        .OnComplete(d.onComplete)
        .OnRewind(d.onRewind);
    // Paused ahead of its first tick, the tween waits for Play or PlayForward; Restart puts it
    // back to its start but does not play it.
    if (!d.autoplay) tween.Pause();
    return tween;
}

// All tweens are put back before the first one plays, so no reset can overwrite a value that a
// restarted tween has set. With a scale from 0 to 1 defined first and one from 1 to 2 second, the
// reverse order leaves the scale at 0.
void TweenAnimation::Restart() {
    Build();
    TweenService* service = TweenService::Instance();
    if (!service) return;
    // Last to first, so that the first definition of a value sets it last.
    for (size_t i = tweens_.size(); i-- > 0;) service->RewindSilently(tweens_[i]);
    // Restart raises OnPlay, and a callback may Add a definition. The sizes are read on each pass,
    // so the new tween is reached as well.
    for (size_t i = 0; i < tweens_.size() && i < definitions_.size(); ++i)
        if (definitions_[i].autoplay) tweens_[i].Restart();
}

void TweenAnimation::Play() {
    // Going through tweens() builds them first, so a call made before Awake is not lost.
    for (Tween tween : tweens()) tween.Play();
}
void TweenAnimation::Pause() {
    for (Tween tween : tweens()) tween.Pause();
}
void TweenAnimation::PlayForward() {
    for (Tween tween : tweens()) tween.PlayForward();
}
void TweenAnimation::PlayBackwards() {
    // A paused tween still at its start only has its direction turned, as Play then finds nowhere
    // to go.
    for (Tween tween : tweens()) tween.PlayBackwards();
}
void TweenAnimation::Rewind() {
    for (Tween tween : tweens()) tween.Rewind();
}
void TweenAnimation::Complete() {
    // Endless tweens are left as they are, and those already complete raise nothing again.
    for (Tween tween : tweens()) tween.Complete();
}

}  // namespace engine
