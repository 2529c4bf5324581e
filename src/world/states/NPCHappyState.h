#pragma once
// A happy hop with a heart that grows above the head and goes after a while.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/NPCState.h"

class NPCHappyState : public NPCState {
  public:
    static constexpr float kGrowSeconds = 0.5f;  // scaled time
    static constexpr float kHoldSeconds = 2;
    static constexpr float kHeartScale = 4;
    static constexpr float kHeartRise = 4;

    NPCHappyState() : NPCState(ObjectState::Happy) {}

    engine::Ref<engine::GameObject> heartEffect;

    void Enter() override;
};
