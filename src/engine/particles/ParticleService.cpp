/*
 * Drives the particle and line effects of the current world: one pass advances the particle
 * systems, another builds a WorldBatch for each enabled system or line that has something to show
 * and submits it. Both passes first copy object ids, then resolve each id just before use, so no
 * pointer is held across a callback. Require shares a once-only flag with a world reset hook.
 */
#include "engine/particles/ParticleService.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

bool reportedMissing = false;
// The lambda runs once as this constant is initialised, which registers the hook without a set-up
// call; clearing the flag lets the next world report its own error.
const bool resetHookAdded = [] {
    World::AddResetHook([] { reportedMissing = false; });
    return true;
}();

// The list is fixed before the pass starts, so a system made by a callback during it waits for the
// next pass.
template <typename T>
std::vector<ObjectId> IdsOf(World& world) {
    std::vector<ObjectId> ids;
    for (T* item : world.FindObjectsOfType<T>()) ids.push_back(item->Id());
    return ids;
}

// Arrival callbacks may destroy or make systems, so each is looked up again in turn.
template <typename T>
T* Live(ObjectId id) {
    auto* item = dynamic_cast<T*>(Object::Lookup(id));
    return item && item->isActiveAndEnabled() ? item : nullptr;
}

}  // namespace

void ParticleService::OnLateUpdate() {
    World* world = World::Current();
    if (!world) return;
    for (ObjectId id : IdsOf<ParticleSystem>(*world))
        if (ParticleSystem* system = Live<ParticleSystem>(id)) system->Step(system->FrameDeltaTime());
}

void ParticleService::OnDraw() {
    World* world = World::Current();
    if (!world || !Graphics::IsDrawing()) return;
    const Camera* camera = Camera::main();
    for (ObjectId id : IdsOf<ParticleSystem>(*world)) {
        ParticleSystem* system = Live<ParticleSystem>(id);
        if (!system || !system->renderer.enabled || system->particleCount() == 0) continue;
        WorldBatch batch;
        system->BuildBatch(camera, batch);
        ++batchesBuilt_;
        Graphics::Submit(std::move(batch));
    }
    for (ObjectId id : IdsOf<LineRenderer>(*world)) {
        LineRenderer* line = Live<LineRenderer>(id);
        if (!line || line->positionCount() < 2) continue;
        WorldBatch batch;
        line->BuildBatch(camera, batch);
        ++batchesBuilt_;
        Graphics::Submit(std::move(batch));
    }
}

void ParticleService::Require() {
    (void)resetHookAdded;
    World* world = World::Current();
    // With no world the flag stays unset, so a later world can still be reported.
    if (!world || world->GetService<ParticleService>() || reportedMissing) return;
    reportedMissing = true;
    log::Error("The world has no ParticleService: particle systems and lines will not run or draw");
}

}  // namespace engine
