#pragma once
// Popping up: plays its particles, and after `offsetTime` of real time walks on (Move),
// whatever was asked of the character in between.
#include "core/ui/ZKParticleController.h"
#include "engine/scene/Ref.h"
#include "world/states/NPCState.h"

class NPCAppear : public NPCState {
  public:
    NPCAppear() : NPCState(ObjectState::Appear) {}

    float offsetTime = 0.5f;  // real seconds
    engine::Ref<ZKParticleController> particleController;

    void Awake() override { stateDefinition = ObjectState::Appear; }
    void Enter() override;
};
