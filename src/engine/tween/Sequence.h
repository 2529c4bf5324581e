#pragma once
// A tween made of tweens laid on one timeline. Tweens put in a sequence belong to it:
// they play, pause and rewind with it, die with it, and are no longer controlled on
// their own. A sequence runs its timeline linearly (ease its tweens instead); its
// callbacks run when the timeline passes them playing forward.
//
//   Sequence popIn = Tweens::NewSequence(*this);
//   popIn.Append(Tweens::Scale(panel, 1.0f, 0.3f))
//        .Join(Tweens::Fade(*this, getColor, setColor, 1.0f, 0.3f))
//        .AppendInterval(0.5f)
//        .AppendCallback([this] { ready = true; });
//
// Tweens and intervals can be added until the sequence first starts; set a tween up
// (delay, loops) before adding it, as its length is taken when it is added.
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence() = default;

    // After everything added so far.
    Sequence Append(Tween tween) const;
    // At the same time as the tween added last (at 0 when none).
    Sequence Join(Tween tween) const;
    // At `seconds` from the sequence's start.
    Sequence Insert(float seconds, Tween tween) const;
    // Before everything added so far, which moves later by the tween's length.
    Sequence Prepend(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Callback call) const;
    Sequence InsertCallback(float seconds, Callback call) const;

  private:
    friend class Tweens;
    explicit Sequence(Tween tween) : Tween(tween) {}
};

}  // namespace engine
