#include "engine/animation/AnimationService.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonPlayer2D.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

bool reportedMissing = false;
const bool resetHookAdded = [] {
    World::AddResetHook([] { reportedMissing = false; });
    return true;
}();

// Objects may be destroyed, or made, by the events raised on the way; take the list first
// and check each one is still there when its turn comes.
template <typename T>
void RunEach(World& world) {
    std::vector<T*> found = world.FindObjectsOfType<T>();
    std::vector<ObjectId> ids;
    ids.reserve(found.size());
    for (T* item : found) ids.push_back(item->Id());
    for (const ObjectId id : ids) {
        auto* item = dynamic_cast<T*>(Object::Lookup(id));
        if (!item || !item->isActiveAndEnabled() || item->gameObject().IsDestroying()) continue;
        item->Evaluate(item->FrameDeltaTime());
    }
}

}  // namespace

void AnimationService::OnAnimate() {
    World* world = World::Current();
    if (!world) return;
    RunEach<Animator>(*world);
    RunEach<SkeletonPlayer2D>(*world);
}

void AnimationService::Require() {
    (void)resetHookAdded;
    World* world = World::Current();
    if (!world || world->GetService<AnimationService>() || reportedMissing) return;
    reportedMissing = true;
    log::Error("The world has no AnimationService: animators and skeleton players will not play");
}

}  // namespace engine
