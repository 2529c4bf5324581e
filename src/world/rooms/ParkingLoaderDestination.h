#pragma once
// The car park's booth. Every kTickSeconds (scaled) it looks whether someone serves the
// booth and the first car of the line waits at its slot; then the ring fills for
// `interactDuration` of the side-room row "Parking_1", the barrier lifts and, half a
// second later (real time), the car drives through to `endCarMove`, where it shrinks away.
// A full ring pays kCarFare as bills of kBillValue onto the booth's stack, and 30 real
// seconds after each car left the booth asks the spawner for another ("AddCarToLine").
//
// The player serves while standing in the booth; a staff member ("Cleaning Staff") who
// once stepped in serves it for good. Only those two are taken as the one served: anything
// else that brushes the zone (a passing guest, the player's magnet) is ignored.
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "world/rooms/TimingObjectiveDestination.h"

class CurrencyStackingController;
class NPCLineupController;

class ParkingLoaderDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kRowId = "Parking_1";
    static constexpr const char* kPlayerTag = "Manager";
    static constexpr const char* kStaffTag = "Cleaning Staff";
    static constexpr float kTickSeconds = 3;             // scaled
    static constexpr float kDriveOffRealSeconds = 0.5f;  // after the ring starts
    static constexpr float kVanishRealSeconds = 2;       // after the car drove off
    static constexpr float kShrinkSeconds = 0.2f;
    static constexpr float kNextCarRealSeconds = 30;
    static constexpr float kDriveSpeed = 10;  // metres a second
    static constexpr int kCarFare = 25;
    static constexpr int kBillValue = 5;

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<CurrencyStackingController> currencyStackingController;
    engine::Ref<NPCLineupController> lineupController;
    engine::Ref<engine::TweenAnimation> barrier;
    engine::Ref<engine::GameObject> endCarMove;
    bool isLoading = false;        // a car is being served
    bool hasReception = false;     // someone serves the booth
    bool hasNPCReception = false;  // a staff member serves it, for good

    void Start() override;
    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override;
    void EndObjectiveLoader() override;

    void StartParkingLoader();
    // `amount` / kBillValue bills onto the booth's stack; nothing below one bill.
    void CreateCash(int amount, const engine::Vec3& position);

  private:
    engine::Routine ParkingLoaderTask();
    void DriveOff();
    void HideRing();
};
