#pragma once
// Swaps the model shown under `changeTransform` for a copy of one of `modelList`: the
// particle plays, the old children go when `isClearOldModel`, and the new copy is made
// active. A bad index logs an error and changes nothing.
#include <vector>

#include "core/ui/ZKParticleController.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ChangeModelController : public engine::Component {
  public:
    std::vector<const engine::Blueprint*> modelList;
    engine::Ref<engine::GameObject> changeTransform;  // the object the models are placed under
    bool isClearOldModel = true;
    engine::Ref<ZKParticleController> changeModelParticle;

    // The new model, or null for an index outside the list (or without a place for it).
    virtual engine::GameObject* ChangeToModel(int index);
};
