/*
 * Borrows an effect instance from the pool, plays it under this object and schedules its return.
 * Start and outside callers share ShowEffect, and each call has its own instance and its own
 * delayed return. The pointer handed back is on loan: once the delay ends, the instance belongs to
 * the pool again.
 */
#include "core/ui/ZKParticlePoolingController.h"

#include "core/bus/ObjectPool.h"
#include "core/bus/SingletonSceneScript.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void ZKParticlePoolingController::Start() {
    if (isShowOnStart) ShowEffect();
}

ZKParticleController* ZKParticlePoolingController::ShowEffect() {
    if (!_particleController) {
        engine::log::Error("ZKParticlePoolingController on {} has no effect template", gameObject().name());
        return nullptr;
    }
    ObjectPool* pool = SingletonSceneScript<ObjectPool>::Instance();
    if (!pool) return nullptr;
    engine::GameObject* instance =
        pool->GetObjectContentParent(_particleController->name, *_particleController, &transform());
    if (!instance) return nullptr;
    instance->transform().SetParent(&transform(), false);
    instance->transform().SetLocalPosition(engine::Vec3(0));
    ZKParticleController* effect = instance->GetComponent<ZKParticleController>();
    if (!effect) {
        engine::log::Error("The effect template {} has no ZKParticleController", _particleController->name);
        // The instance is already out of the pool here, so it goes back before the early return.
        pool->DeActiveSceneNode(instance);
        return nullptr;
    }
    effect->Play();
    currentParticle = effect;

    // Stays 0 when the list is empty or its first system has gone, so the return is then scheduled
    // without a wait. Only the first system counts: with durations of 2 and 5 seconds, the effect
    // goes back after 2.
    float seconds = 0;
    if (!effect->_particleSystems.empty())
        if (engine::ParticleSystem* first = effect->_particleSystems.front().Get())
            seconds = first->simulation.main.duration;
    // Each show returns its own instance, so a second show before the first ends leaves
    // neither behind.
    engine::Ref<ObjectPool> poolRef(pool);
    // The delayed call may outlive both the instance and the pool, so it holds references it can
    // test rather than raw pointers.
    engine::Ref<engine::GameObject> shown(instance);
    DelayedCall(seconds, [poolRef, shown] {
        if (!shown) return;
        if (ObjectPool* livePool = poolRef.Get()) {
            livePool->DeActiveSceneNode(shown.Get());
        } else {
            shown->SetActive(false);  // the pool went first; a free object is an inactive one
        }
    });
    return effect;
}
