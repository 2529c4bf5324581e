#pragma once
// The scene's storage shelves, with a nearest-shelf search for whoever needs supplies.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/rooms/TimingObjectiveDestination.h"

class StorageManagerController : public engine::Component {
  public:
    std::vector<engine::Ref<TimingObjectiveDestination>> storages;

    // The active shelf nearest to position (straight line), the earlier one on a tie;
    // none when no shelf is active.
    TimingObjectiveDestination* FindNearestStorage(const engine::Vec3& position) const;
};
