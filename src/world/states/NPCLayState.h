#pragma once
// Lying in bed. Entering lifts the model onto the mattress (`offset`, local to the
// character, over kModelTweenSeconds); leaving swaps in the "woken" lying model, and a
// moment later plays Appear and brings the model back to its feet, turned to face the
// camera side (0, 180, 0).
//
// The character can wear several lying models (`monsterLevels`): variant 0 for a new
// guest, 1 once it has slept, 2 while it makes a special request.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "world/states/NPCState.h"

class NPCLayState : public NPCState {
  public:
    static constexpr float kModelTweenSeconds = 0.2f;
    static constexpr float kAppearDelayRealSeconds = 0.05f;
    static constexpr int kAwakeVariant = 1;

    NPCLayState() : NPCState(ObjectState::Lay) {}

    std::vector<const engine::Blueprint*> monsterLevels;  // lying models by variant
    engine::Ref<engine::GameObject> rootModelPlace;       // the model moved and replaced
    engine::Vec3 offset{0, 1.5f, 1};

    void Enter() override;
    void Exit() override;

    // Replaces the model under `rootModelPlace` with variant `variant`; a variant beyond
    // the list keeps the current model.
    void ChangeModel(int variant);
};
