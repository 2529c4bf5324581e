/*
 * Connects a trigger to a progress ring when the scene starts: entering adds the whole amount of
 * 1, leaving stops it.
 */
#include "world/progression/ObjectiveDestination.h"

#include "engine/scene/GameObject.h"

void ObjectiveDestination::Start() {
    if (ObjectiveLoaderProgressController* ring = progressController.Get()) {
        ring->Initialize(1, 0, 0);
        ring->SetLoaderCompleted([this] { EndObjectiveLoader(); });
    }
    if (!loaderPosition) return;
    // The trigger's callbacks hold their own reference to the ring, not this component, and test
    // it at every call.
    engine::Ref<ObjectiveLoaderProgressController> ring = progressController;
    loaderPosition->StartLoader([ring](engine::Collider&) {
        if (ring) ring->AddProgress(1, false);
    });
    loaderPosition->StopLoader([ring](engine::Collider&) {
        if (ring) ring->Stop();
    });
}

engine::Transform* ObjectiveDestination::GetObjectiveLoaderTransform() const {
    return loaderPosition ? &loaderPosition->transform() : nullptr;
}
