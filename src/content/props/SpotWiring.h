#pragma once
// Gives a spot (Spot.h) its game components: the spot of kind T on the root, the trigger
// handler on Zone, and the ring on Ring that grows Ring/Fill.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/rooms/ObjectiveLoaderPosition.h"
#include "world/rooms/ObjectiveLoaderProgressController.h"
#include "world/rooms/TimingObjectiveDestination.h"

namespace content {

template <typename T>
T& WireSpot(engine::GameObject& spot, float ringSeconds = 1) {
    T* destination = spot.AddComponent<T>();
    if (engine::Transform* zone = spot.transform().Find("Zone"))
        destination->loaderPosition = zone->gameObject().AddComponent<ObjectiveLoaderPosition>();
    if (engine::Transform* ring = spot.transform().Find("Ring")) {
        auto* progress = ring->gameObject().AddComponent<ObjectiveLoaderProgressController>();
        progress->effectTime = ringSeconds;
        if (engine::Transform* fill = ring->Find("Fill")) progress->fillTransform = &fill->gameObject();
        destination->progressController = progress;
    }
    return *destination;
}

}  // namespace content
