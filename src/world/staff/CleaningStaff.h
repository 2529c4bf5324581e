#pragma once
// A hired toilet supplier (tag "Cleaning Staff"). It shuttles between the storage shelf and
// the toilet stalls: with an empty backpack it walks to the shelf, which loads it; loaded,
// it claims the nearest stall that needs supplies and walks to its refill spot; with
// nothing to refill it walks home and faces the lobby. It decides every 3 s (scaled time)
// and whenever its errands change.
#include <vector>

#include "core/bus/Observer.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "world/states/NPCMission.h"

class BackpackController;
class CleaningStaffStateController;
class NPCCharacter;
class ObjectiveLoaderDestination;
class ToaletController;

class CleaningStaff : public NPCMission {
  public:
    static constexpr const char* kTag = "Cleaning Staff";
    static constexpr float kDecideSeconds = 3;  // scaled time

    engine::Ref<ObjectiveLoaderDestination> objectiveLoaderDestination;  // the first shelf, on first use
    engine::Ref<BackpackController> backpackController;                  // below it, on first use
    engine::Ref<CleaningStaffStateController> cleaningStaffStateController;
    std::vector<engine::Ref<ToaletController>> toaletControllers;
    engine::Ref<NPCCharacter> npcCharacter;
    engine::Vec3 startPosition{0};

    void Start() override;
    void OnDestroy() override;

    ObjectiveLoaderDestination* Shelf();
    BackpackController* Backpack();
    CleaningStaffStateController* StateController();

    void PushMission(engine::GameObject* target) override;
    void NextMission() override;
    // One decision: to the shelf, to a stall, or home.
    void CheckingBackpack();
    // With no errand, claims the nearest stall waiting for supplies and takes its refill spot
    // as the errand.
    void CheckFillStateController();
    // A refill somewhere (CHANGE_STATE_SLOT, the refill spot's object): a stall it was
    // heading for needs it no more.
    void CheckFillObject(const Observer::Payload& payload);

  private:
    engine::Routine WorkLoop();
    void WalkToMission();
};
