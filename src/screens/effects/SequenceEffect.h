#pragma once
// Plays the tweens of the TweenAnimation components on its object one after another, in
// component order, as one sequence, before the first frame.
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

class SequenceEffect : public engine::Component {
  public:
    engine::Sequence sequence;

    void Start() override { StartEffect(); }
    void StartEffect();
};
