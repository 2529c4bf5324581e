#pragma once
// The recycle bin: the player (tag "Manager") standing in it with a loaded backpack throws
// its items away, one per ring, top first. Its title shows while the player stands there.
// The bin's model appears when a toilet block opens (ADD_SLOT_ROOM).
#include "core/bus/Observer.h"
#include "engine/scene/Ref.h"
#include "world/rooms/TimingObjectiveDestination.h"

class RecycleBinDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kPlayerTag = "Manager";

    engine::Ref<engine::GameObject> title;

    void Start() override;
    void OnDestroy() override;
    // Activates the children in order up to the first one already active.
    void AddSlotRoom(const Observer::Payload& payload);
    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override;
    void EndObjectiveLoader() override;
};
