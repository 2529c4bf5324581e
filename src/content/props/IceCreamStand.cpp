#include "content/props/IceCreamStand.h"

#include "content/props/Cash.h"
#include "content/props/Lineup.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Scenery.h"
#include "engine/navigation/NavMeshSource.h"

namespace content {
namespace {

// The cart stands side-on to the road, its counter toward -x, so that the camera (looking
// north) sees both the guest and the server. The line runs from beside the counter down
// to the road's kerb, 7 m out along -z.
constexpr float kRoadZ = -10.0f;  // the middle of the road the guests come along
constexpr float kKerbZ = -7.0f;
constexpr float kCounterX = -1.6f;
constexpr float kServerX = 1.6f;
constexpr float kLineX = -3.0f;
constexpr float kLineHeadZ = -0.8f;
constexpr float kExitX = 1.0f;  // where the served go back to the road, clear of the line
constexpr engine::Vec2 kCartSize{1.4f, 2.6f};
const engine::Vec3 kGroundMin{-4.6f, 0, -11.2f};
const engine::Vec3 kGroundMax{3.4f, 0, 2.0f};

}  // namespace

void BuildIceCreamStand(engine::GameObject& root) {
    Model(
        Child(root, "Cart"), "IceCream/Cart",
        [](MeshBuilder& b) {
            Add(b, Path{.size = {5.6f, 3.2f}}, {.position = {0, 0, 0}});
            Add(b, Path{.size = {2.4f, kLineHeadZ - kKerbZ}},
                {.position = {kLineX, 0.004f, (kLineHeadZ + kKerbZ) * 0.5f}});
            Add(b, IceCreamStand{}, {.rotation = {0, 90, 0}});
            Add(b, Bush{.radius = 0.45f, .flower = Paint::Blush}, {.position = {0.4f, 0, 2.1f}});
            Add(b, Bush{.radius = 0.35f, .flower = Paint::Sunflower}, {.position = {-1.2f, 0, 2.0f}});
        },
        true);
    AddSpot(root, {.name = "Counter",
                   .position = {kCounterX, 0, 0},
                   .facing = 90,
                   .zone = {1.2f, 1.4f},
                   .ring = false});
    AddSpot(root, {.name = "Staff",
                   .position = {kServerX, 0, 0},
                   .facing = -90,
                   .zone = {1.4f, 1.6f},
                   .fill = Paint::Mint});
    // The line starts a step away from the counter, so that only the guest called up stands
    // in the counter's zone.
    AddLineup(root, {.name = "Lineup", .head = {kLineX, 0, kLineHeadZ}, .step = {0, 0, -1.3f}});
    Child(root, "Spawner", {.position = {kLineX, 0, kRoadZ}});
    Child(root, "Exit", {.position = {kExitX, 0, kRoadZ}});
    AddCashStack(root, {.position = {1.8f, 0, -2.3f}});
    Solid(Child(root, "Body"), {kCartSize.x, 1.2f, kCartSize.y}, {0, 0.6f, 0});
    // Where guests walk: from the road up to the counter and round the cart.
    const engine::Vec3 size = kGroundMax - kGroundMin;
    engine::GameObject& ground = Child(root, "Ground", {.position = (kGroundMin + kGroundMax) * 0.5f});
    ground.AddComponent<engine::NavMeshSource>()->SetBox({0, -0.06f, 0}, {size.x, 0.12f, size.z});
    engine::GameObject& cart = Child(root, "CartBlock");
    auto* block = cart.AddComponent<engine::NavMeshSource>();
    block->SetKind(engine::NavMeshSource::Kind::NotWalkable);
    block->SetBox({0, 0.6f, 0}, {kCartSize.x, 1.2f, kCartSize.y});
}

void BuildIceCreamCone(engine::GameObject& root) {
    Model(root, "IceCream/Cone", [](MeshBuilder& b) { Add(b, IceCreamCone{}); });
}

}  // namespace content
