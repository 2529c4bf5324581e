#pragma once
// A pick-up spot for the item of one kind of special request. Its first child (the stand)
// always shows; the others show the item while a request of its kind runs. The player's
// body, with room in the backpack and no request item yet, fills the ring and takes a copy
// of the item on top of the backpack; the spot stays shown for the next time.
#include "core/bus/Observer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/guests/SpecialRequestEnum.h"
#include "world/rooms/TimingObjectiveDestination.h"

class SpecialObjectLoaderDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kPlayerTag = "Manager";
    static constexpr float kRingSeconds = 0.5f;

    SpecialRequestEnum specialType = SpecialRequestEnum::SP_1;
    const engine::Blueprint* objectiveObject = nullptr;  // the item handed to the player
    engine::Ref<engine::GameObject> cameraNode;          // a special-objective camera

    SpecialRequestEnum SpecialType() const { return specialType; }

    void Start() override;
    void OnDestroy() override;
    void OnLoader(engine::Collider& other) override;
    void EndObjectiveLoader() override;

  private:
    void UnlockSpecialRequest(const Observer::Payload& payload);
    void CompletedSpecialRequest(const Observer::Payload& payload);
    // Every child but the first, shown or hidden.
    void ShowItem(bool show);
};
