/*
 * Builds the front desk and wires it in one pass: scenery, the receptionist's place, the check-in
 * spot, the guest line, the cash stack and the sign for a full house. The FrontDeskController is
 * the hub: it holds the serving zone, the spots, the lines and the cash, while the check-in spot
 * points back to the desk and to its own line. Each part is created before the links that use it.
 */
#include "content/props/FrontDesk.h"

#include "content/models/Pieces.h"
#include "content/props/Cash.h"
#include "content/props/Lineup.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/SpotWiring.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Furniture.h"
#include "world/guests/FrontDeskController.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/ZombieReceptionistLoaderDestination.h"
#include "world/money/CurrencyStackingController.h"

namespace content {

namespace {
constexpr float kCheckInSeconds = 1.5f;  // the check-in ring's fill, scaled time
}  // namespace

void BuildFrontDesk(engine::GameObject& root) {
    Model(
        Child(root, "Counter"), "FrontDesk/Counter",
        [](MeshBuilder& b) {
            Add(b, Rug{.size = {5.0f, 3.2f}, .field = Paint::Coral, .border = Paint::Sunflower, .stripes = 3},
                {.position = {0, 0, -2.2f}});
            Add(b, FrontDeskCounter{});
            // A wall behind the receptionist, high enough to hang the keys on.
            Add(b, LowWall{.length = 5.6f, .height = 1.8f, .thickness = 0.25f}, {.position = {0, 0, 2.6f}});
            // The wall's front face is at 2.6 - 0.125 = 2.475, so the board's position is just in
            // front of it; move the two together.
            Add(b, KeyBoard{}, {.position = {0, 0.85f, 2.44f}});
            Add(b, Plant{.height = 1.5f, .tall = true}, {.position = {2.4f, 0, 1.8f}});
            Add(b, Plant{.height = 1.0f, .flower = Paint::Blush}, {.position = {-2.5f, 0, 0.2f}});
        },
        true);
    auto* desk = root.AddComponent<FrontDeskController>();
    engine::GameObject& serving = AddSpot(
        root, {.name = "Receptionist", .position = {0, 0, 1.3f}, .facing = 180, .zone = {2.0f, 1.4f}});
    // If the spot has no Zone child, the desk's receptionist is left as it was.
    if (engine::Transform* zone = serving.transform().Find("Zone"))
        desk->receptionist = zone->gameObject().AddComponent<ObjectiveLoaderPosition>();
    // The same place as the head of the line below, so the first guest in line is already standing
    // on the check-in spot. Changing one position means changing the other.
    engine::GameObject& checkIn = AddSpot(
        root, {.name = "CheckIn_0", .position = {0, 0, -1.3f}, .zone = {1.4f, 1.2f}, .fill = Paint::Cash});
    auto& spot = WireSpot<ZombieReceptionistLoaderDestination>(checkIn, kCheckInSeconds);
    engine::GameObject& line = AddLineup(root, {.name = "Lineup_0", .head = {0, 0, -1.3f}});
    auto* lineup = line.AddComponent<NPCLineupController>();
    // Child order becomes queue order, and the last slot's angle is the one kept for the line.
    for (engine::Transform* slot : line.transform().children()) {
        lineup->lstPositionLobby.emplace_back(&slot->gameObject());
        lineup->lookAtAngle = slot->localEulerAngles();
    }
    spot.frontDeskController = desk;
    spot.lineupController = lineup;
    // Spots and lines are separate lists; entry 0 of each belongs to the same check-in, so add any
    // further pair to both in the same order.
    desk->customerLoaderPositions.emplace_back(&spot);
    desk->lineupControllers.emplace_back(lineup);
    desk->currencyStackingController =
        AddCashStack(root, {.position = {-2.9f, 0, -1.0f}}).GetComponent<CurrencyStackingController>();
    // A separate object from the counter, because it is shown and hidden on its own. It stands on
    // the desk top and starts hidden.
    engine::GameObject& sign = Child(root, "NoRoomSign", {.position = {1.2f, kDeskTopHeight, -0.1f}});
    Model(sign, "FrontDesk/NoRoomSign",
          [](MeshBuilder& b) { Add(b, SignBoard{.picture = SignPicture::NoBed, .height = 0.3f}); });
    sign.SetActive(false);
    desk->noRoomText = &sign;
}

}  // namespace content
