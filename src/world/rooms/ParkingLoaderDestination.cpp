/*
 * Serves the first car of the line at the booth. OnLoader and ResetLoader record who serves;
 * StartParkingLoader, called by a repeating task and when the player steps in, starts the ring,
 * the barrier and the timer for DriveOff. The ring's end takes the pay and clears isLoading, which
 * lets the next car be served.
 */
#include "world/rooms/ParkingLoaderDestination.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/guests/Customer.h"
#include "world/guests/NPCLineupController.h"
#include "world/money/CurrencyStackingController.h"

void ParkingLoaderDestination::Start() {
    TimingObjectiveDestination::Start();
    StartRoutine(ParkingLoaderTask());
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
    auto row = config && config->OtherRoomUnlockReader()
                   ? config->OtherRoomUnlockReader()->GetOtherRoomConfig(kRowId)
                   : nullptr;
    // Without a config row the ring keeps the effectTime it already has.
    if (row)
        if (ObjectiveLoaderProgressController* ring = progressController.Get())
            ring->effectTime = row->interactDuration;
}

engine::Routine ParkingLoaderDestination::ParkingLoaderTask() {
    for (;;) {
        StartParkingLoader();
        co_await engine::Seconds(kTickSeconds);
    }
}

void ParkingLoaderDestination::OnLoader(engine::Collider& other) {
    if (other.CompareTag(kPlayerTag)) {
        if (hasNPCReception) return;  // staff serve the booth already
        npc = &other;
        hasReception = true;
        StartParkingLoader();
    } else if (other.CompareTag(kStaffTag)) {
        // Unlike the player, staff do not start a car at once; the next tick of ParkingLoaderTask
        // does.
        npc = &other;
        hasReception = true;
        hasNPCReception = true;
    }
}

void ParkingLoaderDestination::ResetLoader(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTag) || hasNPCReception) return;
    isLoading = false;
    hasReception = false;
    HideRing();
}

void ParkingLoaderDestination::StartParkingLoader() {
    NPCLineupController* line = lineupController.Get();
    engine::Collider* served = npc.Get();
    // isLoading keeps the ticks from starting a second ring for the car in hand.
    if (isLoading || !hasReception || !served || !line || !line->IsHasNPCAvailable(1)) return;
    isLoading = true;
    // Calls the base class directly: this class's own OnLoader would lead back to
    // StartParkingLoader, which returns because isLoading is set, and the ring would not start.
    TimingObjectiveDestination::OnLoader(*served);
    if (engine::TweenAnimation* arm = barrier.Get()) {
        arm->Restart();
        arm->Play();
    }
    DelayedCall(kDriveOffRealSeconds, [this] { DriveOff(); });
}

void ParkingLoaderDestination::DriveOff() {
    NPCLineupController* line = lineupController.Get();
    if (!line) return;
    const std::vector<Customer*> sent =
        line->MoveToMission({NPCMissionInformation(endCarMove.Get(), kDriveSpeed)});
    // When no car was sent, no replacement is asked for either.
    if (sent.empty()) return;
    engine::Ref<Customer> car = sent.front();
    DelayedCall(kVanishRealSeconds, [car] {
        Customer* leaving = car.Get();
        if (!leaving) return;
        // The body is held by reference through the shrinking, as something else may destroy it
        // before the tween completes.
        engine::Ref<engine::GameObject> body = &leaving->gameObject();
        engine::Tweens::Scale(leaving->transform(), 0.0f, kShrinkSeconds).OnComplete([body] {
            if (engine::GameObject* gone = body.Get()) engine::World::Current()->Destroy(gone);
        });
    });
    DelayedCall(kNextCarRealSeconds, [] { Observer::Instance().Notify(ObserverKey::ADD_CAR_TO_LINE); });
}

void ParkingLoaderDestination::EndObjectiveLoader() {
    HideRing();
    isLoading = false;
    // A fare of 25 in bills of 5 makes five bills.
    if (NPCLineupController* line = lineupController.Get())
        CreateCash(kCarFare, line->transform().position());
}

void ParkingLoaderDestination::CreateCash(int amount, const engine::Vec3& position) {
    if (CurrencyStackingController* stack = currencyStackingController.Get())
        stack->CreateCash(amount, position, kBillValue);
}

void ParkingLoaderDestination::HideRing() {
    // Emptied before it is hidden, so the ring does not reappear with an old fill.
    EmptyRing();
    if (ObjectiveLoaderProgressController* ring = progressController.Get())
        ring->gameObject().SetActive(false);
}
