#include "content/props/CarPark.h"

#include <fmt/format.h>

#include "content/props/Cash.h"
#include "content/props/Lineup.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Scenery.h"

namespace content {

namespace {

constexpr int kBays = 4;
constexpr ParkingBay kBay{};
constexpr float kBaysZ = 3.0f;
constexpr float kLaneZ = -1.2f;

float BayX(int i) {
    return (static_cast<float>(i) - (kBays - 1) * 0.5f) * kBay.size.x;
}

}  // namespace

void BuildCarPark(engine::GameObject& root) {
    Model(
        Child(root, "Lot"), "CarPark/Lot",
        [](MeshBuilder& b) {
            Add(b, Road{.length = 14, .width = 3.4f}, {.position = {-1.0f, 0, kLaneZ}});
            for (int i = 0; i < kBays; ++i) Add(b, kBay, {.position = {BayX(i), 0, kBaysZ}});
            Add(b, BarrierPost{}, {.position = {-3.6f, 0, kLaneZ - 2.0f}});
        },
        true);
    engine::GameObject& booth = AddSpot(root, {.name = "Booth",
                                               .position = {-4.6f, 0, kLaneZ - 2.6f},
                                               .facing = 90,
                                               .zone = {1.4f, 1.4f},
                                               .fill = Paint::Mint});
    Model(
        Child(booth, "Model", {.position = {0, 0, -1.6f}, .rotation = {0, -90, 0}}), "CarPark/Booth",
        [](MeshBuilder& b) { Add(b, ParkingBooth{}); }, true);
    engine::GameObject& barrier = Child(root, "Barrier", {.position = {-3.6f, 0, kLaneZ - 2.0f}});
    engine::GameObject& arm =
        Child(barrier, "Arm", {.position = {0, kBarrierPivotHeight, 0}, .rotation = {0, -90, 0}});
    Model(arm, "CarPark/Arm", [](MeshBuilder& b) { Add(b, BarrierArm{}); });
    AddLineup(root, {.name = "CarLine", .head = {-1.6f, 0, kLaneZ}, .step = {2.8f, 0, 0}});
    Child(root, "CarEnd", {.position = {-8.0f, 0, kLaneZ}, .rotation = {0, -90, 0}});
    engine::GameObject& bays = Child(root, "Bays");
    for (int i = 0; i < kBays; ++i) {
        Child(bays, fmt::format("Bay_{}", i), {.position = {BayX(i), 0, kBaysZ}});
    }
    AddCashStack(root, {.position = {-6.6f, 0, kLaneZ - 2.6f}});
}

}  // namespace content
