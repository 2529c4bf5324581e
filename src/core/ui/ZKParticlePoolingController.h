#pragma once
// Shows a one-shot effect taken from the scene's ObjectPool under this object, and gives
// it back once its first particle system's cycle is over. The wait counts real time, so
// an effect also goes back while the game runs slowed or frozen.
#include "core/ui/ZKParticleController.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZKParticlePoolingController : public engine::Component {
  public:
    const engine::Blueprint* _particleController =
        nullptr;  // a template whose root has a ZKParticleController
    bool isShowOnStart = false;
    engine::Ref<ZKParticleController> currentParticle;  // the instance shown last

    void Start() override;

    // Takes an instance from the pool, places it at this object's origin as a child,
    // plays it and returns it to the pool after the main duration of its first system
    // (real seconds). Null, logged, when there is no pool, template or controller.
    ZKParticleController* ShowEffect();
};
