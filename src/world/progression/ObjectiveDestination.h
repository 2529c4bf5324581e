#pragma once
// A plain ring spot: whoever enters its trigger starts the ring filling to full, and
// leaving stops it (the ring empties). Completing the ring does nothing more; places that
// need a reward use the timed service spots instead.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/rooms/ObjectiveLoaderPosition.h"
#include "world/rooms/ObjectiveLoaderProgressController.h"

class NPCMission;

class ObjectiveDestination : public engine::Component {
  public:
    engine::Ref<ObjectiveLoaderProgressController> progressController;
    engine::Ref<ObjectiveLoaderPosition> loaderPosition;
    engine::Ref<NPCMission> agent;  // not read

    void Start() override;
    void EndObjectiveLoader() {}
    // The trigger's transform: where the spot's users stand. Null without a trigger.
    engine::Transform* GetObjectiveLoaderTransform() const;
};
