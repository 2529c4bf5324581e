/*
 * Lays out the car park from a few shared coordinates: the visible lot, the booth and barrier, the
 * queue, the markers for where cars appear and leave, and the ground they may drive on. It adds no
 * gameplay itself; other code finds the named children and wires them. The drawn roads and the
 * navigation boxes are computed from the same lane and driveway constants, so changing a constant
 * moves both.
 */
#include "content/props/CarPark.h"

#include <fmt/format.h>

#include "content/props/Cash.h"
#include "content/props/Lineup.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Scenery.h"
#include "engine/navigation/NavMeshSource.h"

namespace content {

namespace {

constexpr int kBays = 4;
constexpr ParkingBay kBay{};
constexpr float kBaysZ = 3.0f;
constexpr float kLaneZ = -1.2f;
constexpr float kLaneWidth = 3.4f;
constexpr float kLaneWest = -11.8f;  // where paid cars end up
constexpr float kLaneEast = 16.2f;
constexpr float kDriveX = 14.5f;     // the driveway down to the road
constexpr float kRoadZ = -10.0f;     // the middle of the road, where cars come from
constexpr float kCarSpacing = 3.8f;  // a car is 3.2 long
constexpr float kBarrierX = -3.6f;
constexpr float kMeshHeight = 0.12f;

// Centres the row on x = 0: four bays stand at -1.5, -0.5, 0.5 and 1.5 bay widths.
float BayX(int i) {
    return (static_cast<float>(i) - (kBays - 1) * 0.5f) * kBay.size.x;
}

// The box hangs half its height below the centre, so its top, the surface driven on, lies at the
// given y. The size's second value runs along z.
void Walkable(engine::GameObject& root, const std::string& name, engine::Vec3 centre, engine::Vec2 size) {
    engine::GameObject& ground = Child(root, name, {.position = centre});
    ground.AddComponent<engine::NavMeshSource>()->SetBox({0, -kMeshHeight * 0.5f, 0},
                                                         {size.x, kMeshHeight, size.y});
}

}  // namespace

void BuildCarPark(engine::GameObject& root) {
    const float laneLength = kLaneEast - kLaneWest;
    // From the middle of the road to the lane's far edge: -1.2 + 10 + 1.7 = 10.5, ending at z =
    // 0.5.
    const float driveLength = kLaneZ - kRoadZ + kLaneWidth * 0.5f;
    Model(
        Child(root, "Lot"), "CarPark/Lot",
        [=](MeshBuilder& b) {
            Add(b, Road{.length = laneLength, .width = kLaneWidth},
                {.position = {(kLaneWest + kLaneEast) * 0.5f, 0, kLaneZ}});
            // The driveway crosses the lane, so it is raised 4 mm; two surfaces at the same height
            // would flicker.
            Add(b, Road{.length = driveLength, .width = kLaneWidth},
                {.position = {kDriveX, 0.004f, kRoadZ + driveLength * 0.5f}, .rotation = {0, 90, 0}});
            for (int i = 0; i < kBays; ++i) Add(b, kBay, {.position = {BayX(i), 0, kBaysZ}});
            // The post is drawn as part of the lot, while the arm is an object of its own because
            // it turns. The Barrier child below repeats this position, so move both together.
            Add(b, BarrierPost{}, {.position = {kBarrierX, 0, kLaneZ - 2.0f}});
        },
        true);
    engine::GameObject& booth = AddSpot(root, {.name = "Booth",
                                               .position = {-4.6f, 0, kLaneZ - 2.9f},
                                               .facing = 90,
                                               .zone = {1.4f, 1.4f},
                                               .fill = Paint::Mint});
    Model(
        Child(booth, "Model", {.position = {0, 0, -1.6f}, .rotation = {0, -90, 0}}), "CarPark/Booth",
        [](MeshBuilder& b) { Add(b, ParkingBooth{}); }, true);
    engine::GameObject& barrier = Child(root, "Barrier", {.position = {kBarrierX, 0, kLaneZ - 2.0f}});
    engine::GameObject& arm =
        Child(barrier, "Arm", {.position = {0, kBarrierPivotHeight, 0}, .rotation = {0, -90, 0}});
    Model(arm, "CarPark/Arm", [](MeshBuilder& b) { Add(b, BarrierArm{}); });
    // Slots run east from the barrier at x = -1.6, 2.2, 6, 9.8 and 13.6. A car 3.2 long in slot 0
    // ends 0.4 short of the barrier, and cars stand 0.6 apart.
    AddLineup(root, {.name = "CarLine", .head = {-1.6f, 0, kLaneZ}, .step = {kCarSpacing, 0, 0}});
    // Half a car's length inside the lane's west end, so the target, x = -10.2, is still on the
    // navigation ground.
    Child(root, "CarEnd", {.position = {kLaneWest + 1.6f, 0, kLaneZ}, .rotation = {0, -90, 0}});
    Child(root, "CarSpawner", {.position = {kDriveX, 0, kRoadZ}});
    engine::GameObject& bays = Child(root, "Bays");
    for (int i = 0; i < kBays; ++i) {
        Child(bays, fmt::format("Bay_{}", i), {.position = {BayX(i), 0, kBaysZ}});
    }
    AddCashStack(root, {.position = {-9.0f, 0, kLaneZ - 3.0f}});
    // Where cars drive: the lane and the driveway, down onto the road.
    Walkable(root, "Lane", {(kLaneWest + kLaneEast) * 0.5f, 0, kLaneZ}, {laneLength, kLaneWidth});
    // Reaches 1.2 further out than the drawn driveway, from z = -11.2 to 0.5, so a car appearing
    // at z = -10 has ground all round it. The inner end overlaps the lane, which joins the two.
    Walkable(root, "Driveway", {kDriveX, 0, kRoadZ + driveLength * 0.5f - 0.6f},
             {kLaneWidth, driveLength + 1.2f});
}

}  // namespace content
