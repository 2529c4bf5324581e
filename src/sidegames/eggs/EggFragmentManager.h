#pragma once
// The shell pieces of an egg: a burst breaks a few at random, the opening all that are
// left. A broken piece falls away and shrinks to nothing; pieces are never put back.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class EggFragment : public engine::Component {
  public:
    static constexpr float kMass = 10;
    static constexpr float kImpulse = 1;
    static constexpr float kShrinkDelay = 1;       // real time
    static constexpr float kShrinkSeconds = 0.5f;  // game time

    bool isBreak = false;
    void ShowEffect();
};

class EggFragmentManager : public engine::Component {
  public:
    std::vector<engine::Ref<EggFragment>> fragments;
    engine::Vec2 minMaxFragments{3, 6};

    void Start() override;
    void EggBreak();
    void BreakFragment();
    void BreakAllFragments();
};
