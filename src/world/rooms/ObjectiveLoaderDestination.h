#pragma once
// The storage shelf, which loads cleaning staff (tag "Cleaning Staff") with supplies: a staff
// member standing in its zone gets one copy of `objectiveObject` per ring until its backpack
// is full, and is then sent on to the stalls. One staff member is served at a time. Every
// 3 s (scaled time) the shelf also looks over the scene's cleaning staff: one that has
// arrived beside it is served, one with nothing to do is asked to decide again.
//
// The shelf's children show when a toilet block opens (ADD_SLOT_ROOM). In the tutorial's
// storage step it shows the player where supplies are picked up.
#include <vector>

#include "core/bus/Observer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "world/rooms/TimingObjectiveDestination.h"

class CleaningStaff;

class ObjectiveLoaderDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kStaffTag = "Cleaning Staff";
    static constexpr const char* kFirstToiletId = "WC_1";
    static constexpr float kCheckSeconds = 3;         // scaled time
    static constexpr float kServeDistance = 2;        // metres from the zone
    static constexpr float kFirstLookSeconds = 1;     // real time, after start
    static constexpr float kHintDelaySeconds = 0.2f;  // real time
    static constexpr float kBubbleDelaySeconds = 3;   // real time
    static constexpr float kTourFieldOfView = 40;
    static constexpr float kHandHeight = 4;
    static constexpr float kHandScale = 7.5f;
    static constexpr float kArrowHideDistance = 2;
    static constexpr float kStallArrowHideDistance = 8;

    const engine::Blueprint* objectiveObject = nullptr;  // the supply item
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> directionNode;
    std::vector<engine::Ref<CleaningStaff>> cleaningStaffs;
    engine::Ref<engine::GameObject> storageLoaderTransform;  // where an item is made; the shelf when unset

    void Start() override;
    void OnDestroy() override;
    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override;
    void EndObjectiveLoader() override;

    // Whether the shelf is loading this staff member now.
    bool IsServing(const CleaningStaff& staff) const;
    void ChangeTutorialIndex(const Observer::Payload& payload) {}
    // Takes the scene's cleaning staff again, and shows the storage step's hints when due.
    void ChangeObjectInformation(const Observer::Payload& payload);
    // A toilet block has opened: the shelf shows.
    void UnlockRoom(const Observer::Payload& payload);

  private:
    engine::Routine CheckingLoader();
    void ShowStorageHint();
};
