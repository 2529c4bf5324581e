/*
 * Registers build functions for the two side rooms and for the cars that drive in one of them.
 * Nothing is built at registration; when a room's function runs, the prop code lays out named
 * children, and the functions here look those up by path, add the gameplay components and link
 * them together. Paths and child names are therefore a contract with the prop builders. Data flows
 * through the links: a spawner feeds guests or cars into a queue, the booth or counter serves
 * them, and payment lands on the shared cash stack. The queue is wired before the spawner, which
 * copies the queue's pointer.
 */
#include "content/progression/SideRoomTemplates.h"

#include <array>
#include <string>

#include "content/cast/GuestRigging.h"
#include "content/cast/VehicleBook.h"
#include "content/props/CarPark.h"
#include "content/props/IceCreamStand.h"
#include "content/props/SpotWiring.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "world/guests/IceCreamController.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/SpawnNPCController.h"
#include "world/guests/SpawnPasserbyCustomer.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/CustomerLoaderPosition.h"
#include "world/rooms/ParkingLoaderDestination.h"

namespace content {
namespace {

using engine::GameObject;

constexpr const char* kCarsPath = "Parking/Cars/";
// The barrier's arm swings up and comes down again behind the car.
constexpr float kArmLiftDegrees = 80;
// The time of one swing; with two yoyo loops the arm is up and down again after 1.8 s.
constexpr float kArmSwingSeconds = 0.9f;
constexpr float kConeSeconds = 2.5f;  // the counter's ring
// The stand's passers-by: the first guest kinds, who every player has.
constexpr std::array kStandGuests{"Customer_1", "Customer_2", "Customer_3", "Customer_4"};

// Gives null for a path that isn't there, so callers can treat a part of the room as optional.
GameObject* Find(GameObject& root, const char* path) {
    engine::Transform* found = root.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

template <typename T>
T* FindComponent(GameObject& root, const char* path) {
    GameObject* found = Find(root, path);
    return found ? found->GetComponent<T>() : nullptr;
}

// Slots are taken in child order, so the order of the children is the order of the queue, and each
// child counts as a slot. One angle serves the whole line: each slot overwrites it and the last
// one's world angles stay, which suits a line whose slots all face the same way.
NPCLineupController* WireLineup(GameObject& line) {
    auto* lineup = line.AddComponent<NPCLineupController>();
    for (engine::Transform* slot : line.transform().children()) {
        lineup->lstPositionLobby.emplace_back(&slot->gameObject());
        lineup->lookAtAngle = slot->eulerAngles();
    }
    return lineup;
}

void WireBarrier(GameObject& arm, ParkingLoaderDestination& booth) {
    auto* swing = arm.AddComponent<engine::TweenAnimation>();
    // The resting pose is read from the arm itself, so the lift is relative to however the prop
    // was placed. The car park sets it at (0, -90, 0), which makes the raised end (0, -90, 80).
    const engine::Vec3 down = arm.transform().localEulerAngles();
    // Up quickly, and back down slowly: the mirrored ease lingers at the top while the car
    // passes under it.
    swing->Add({.kind = engine::TweenKind::LocalRotate,
                .to = down + engine::Vec3(0, 0, kArmLiftDegrees),
                .from = down,
                .duration = kArmSwingSeconds,
                .ease = engine::Ease::OutCubic,
                .loops = 2,
                .loopType = engine::LoopType::Yoyo,
                .autoplay = false});
    // The tween has autoplay off, so the arm rests until it is played through this pointer.
    booth.barrier = swing;
}

void BuildParking(GameObject& root) {
    BuildCarPark(root);
    GameObject* boothSpot = Find(root, "Booth");
    // Everything below hangs on the booth, so without it the room stays plain scenery, with no
    // queue and no spawner.
    if (!boothSpot) return;
    auto& booth = WireSpot<ParkingLoaderDestination>(*boothSpot);
    // Either the player or a hired staff member can serve at the booth.
    booth.tags = {ParkingLoaderDestination::kPlayerTag, ParkingLoaderDestination::kStaffTag};
    booth.currencyStackingController = FindComponent<CurrencyStackingController>(root, "CashStack");
    booth.endCarMove = Find(root, "CarEnd");
    if (GameObject* arm = Find(root, "Barrier/Arm")) WireBarrier(*arm, booth);
    GameObject* line = Find(root, "CarLine");
    if (line) booth.lineupController = WireLineup(*line);
    if (GameObject* at = Find(root, "CarSpawner")) {
        auto* spawner = at->AddComponent<SpawnNPCController>();
        // Read from the booth, so the line has to be wired above; if there is no CarLine, the
        // spawner gets whatever the booth held before.
        spawner->lineupController = booth.lineupController;
        spawner->conditionId = ParkingLoaderDestination::kRowId;
        spawner->conditionLevel = 1;
        // The pool is filled while the room is built, so the car blueprints must be registered by
        // then. A car whose blueprint doesn't load is left out of the pool.
        for (const Vehicle& car : VehicleBook::Cars())
            if (const engine::Blueprint* made = engine::BlueprintLibrary::Load(kCarsPath + car.id))
                spawner->customerPool.push_back(made);
    }
}

void BuildIceCream(GameObject& root) {
    BuildIceCreamStand(root);
    auto* stand = root.AddComponent<IceCreamController>();
    // Set before the counter is looked for, so the stand has its cash stack even when the wiring
    // stops there.
    stand->currencyStackingController = FindComponent<CurrencyStackingController>(root, "CashStack");
    GameObject* counterSpot = Find(root, "Counter");
    if (!counterSpot) return;
    auto& counter = WireSpot<CustomerLoaderPosition>(*counterSpot);
    counter.tags = {CustomerLoaderPosition::kGuestTag};
    counter.iceCreamObj = engine::BlueprintLibrary::Load("Props/IceCream/Cone");
    // Stand and counter share one loader position, so both refer to the same place for the guest
    // being served.
    stand->customerPosition = counter.loaderPosition;
    // The server stands in a zone of its own; the counter's ring fills under the server's
    // feet, where the player looks.
    if (GameObject* zone = Find(root, "Staff/Zone"))
        counter.staffPosition = zone->AddComponent<ObjectiveLoaderPosition>();
    if (GameObject* ring = Find(root, "Staff/Ring")) {
        auto* progress = ring->AddComponent<ObjectiveLoaderProgressController>();
        progress->effectTime = kConeSeconds;
        progress->fillTransform = Find(root, "Staff/Ring/Fill");
        counter.progressController = progress;
    }
    if (GameObject* line = Find(root, "Lineup")) stand->lineupController = WireLineup(*line);
    if (GameObject* at = Find(root, "Spawner")) {
        auto* spawner = at->AddComponent<SpawnPasserbyCustomer>();
        spawner->lineupController = stand->lineupController;
        // The car spawner is tied to a bought row and level; this one has its condition set to
        // passed from the start.
        spawner->isPassCondition = true;
        spawner->exitPoint = Find(root, "Exit");
        for (const char* id : kStandGuests)
            if (const engine::Blueprint* guest =
                    engine::BlueprintLibrary::Load(std::string("Customers/") + id))
                spawner->customerPool.push_back(guest);
    }
}

}  // namespace

void RegisterSideRoomTemplates() {
    for (const Vehicle& car : VehicleBook::Cars()) {
        // The plain car models must already be registered when this runs. A car without one is
        // skipped, and so never reaches the car park's pool either.
        const engine::Blueprint* model = engine::BlueprintLibrary::Find("Cars/" + car.id);
        if (!model) continue;
        // The rigged car gets its own path and leaves the plain model under "Cars/" unchanged. The
        // lambda keeps a copy of the build function, not the blueprint pointer, and rigs only
        // after the model's parts exist.
        engine::BlueprintLibrary::Register(kCarsPath + car.id,
                                           {car.id, [build = model->build](GameObject& root) {
                                                build(root);
                                                RigCar(root);
                                            }});
    }
    engine::BlueprintLibrary::Register(kParkingTemplate, {"Parking", BuildParking});
    engine::BlueprintLibrary::Register(kIceCreamTemplate, {"IceCream", BuildIceCream});
}

}  // namespace content
