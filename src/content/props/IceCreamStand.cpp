#include "content/props/IceCreamStand.h"

#include "content/props/Cash.h"
#include "content/props/Lineup.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Scenery.h"

namespace content {

void BuildIceCreamStand(engine::GameObject& root) {
    Model(
        Child(root, "Cart"), "IceCream/Cart",
        [](MeshBuilder& b) {
            Add(b, Path{.size = {4.4f, 3.0f}}, {.position = {0, 0, -0.2f}});
            Add(b, IceCreamStand{});
            Add(b, Bush{.radius = 0.45f, .flower = Paint::Blush}, {.position = {-2.0f, 0, 0.9f}});
        },
        true);
    AddSpot(root, {.name = "Counter", .position = {0, 0, -1.3f}, .zone = {1.4f, 1.2f}, .fill = Paint::Blush});
    AddSpot(root, {.name = "Staff",
                   .position = {0, 0, 1.25f},
                   .facing = 180,
                   .zone = {1.6f, 1.2f},
                   .fill = Paint::Mint});
    AddLineup(root, {.name = "Lineup", .head = {0, 0, -1.3f}, .step = {0, 0, -1.3f}});
    Child(root, "Spawner", {.position = {0, 0, -8.5f}});
    AddCashStack(root, {.position = {2.6f, 0, -1.0f}});
}

void BuildIceCreamCone(engine::GameObject& root) {
    Model(root, "IceCream/Cone", [](MeshBuilder& b) { Add(b, IceCreamCone{}); });
}

}  // namespace content
