/*
 * Searches the shelves in list order for the closest active one, skipping those that are gone.
 */
#include "world/staff/StorageManagerController.h"

#include "engine/scene/GameObject.h"

TimingObjectiveDestination* StorageManagerController::FindNearestStorage(const engine::Vec3& position) const {
    TimingObjectiveDestination* best = nullptr;
    float bestDistance = 0;
    for (const engine::Ref<TimingObjectiveDestination>& ref : storages) {
        TimingObjectiveDestination* shelf = ref.Get();
        if (!shelf || !shelf->gameObject().activeInHierarchy()) continue;
        const float distance = glm::distance(shelf->transform().position(), position);
        // The first active shelf is taken whatever its distance. With distances 4, 2 and 2 the
        // second shelf wins, as an equal distance does not replace it.
        if (best && distance >= bestDistance) continue;
        best = shelf;
        bestDistance = distance;
    }
    return best;
}
