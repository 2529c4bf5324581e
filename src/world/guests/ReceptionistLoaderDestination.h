#pragma once
// The check-in spot at the head of a lineup. Its ring is driven by the desk, not by
// somebody standing in its zone: StartLoader reserves a free room at once and fills the
// ring; when it is full the head guest runs to the room's bed and the room level's
// check-in cash drops onto the desk's stack as bills of kBillValue. A check-in once
// started always completes.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "world/rooms/TimingObjectiveDestination.h"

class FrontDeskController;
class NPCLineupController;
class RoomController;

class ReceptionistLoaderDestination : public TimingObjectiveDestination {
  public:
    static constexpr int kBillValue = 10;
    static constexpr float kRunSpeed = 5.5f;

    engine::Ref<FrontDeskController> frontDeskController;
    engine::Ref<NPCLineupController> lineupController;
    engine::Ref<RoomController> roomController;  // reserved by the check-in under way
    engine::Ref<engine::AudioSource> audioSource;
    bool isLoading = false;

    void OnLoader(engine::Collider& other) override {}
    void ResetLoader(engine::Collider& other) override {}
    void EndObjectiveLoader() override;
    virtual void StartLoader();
};
