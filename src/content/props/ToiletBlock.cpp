/*
 * Assembles a toilet block and connects its parts, from the shell through the stalls to the
 * waiting line and the cash stack. Each stall gets a state component that points at its door, its
 * use spot and its refill spot, and the block's controller collects these states in order along
 * +x. The line and the cash come after the stalls: the line starts at the first stall's x, and the
 * last loop hands the one cash stack to the use spot of each collected stall.
 */
#include "content/props/ToiletBlock.h"

#include <fmt/format.h>
#include <algorithm>

#include "content/effects/Effects.h"
#include "content/props/Cash.h"
#include "content/props/Lineup.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/SpotWiring.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Furniture.h"
#include "content/props/models/Shell.h"
#include "world/guests/NPCLineupController.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/DoorController.h"
#include "world/rooms/FillToaletDestination.h"
#include "world/rooms/ToaletController.h"
#include "world/rooms/ToaletDestination.h"
#include "world/rooms/ToaletStateController.h"

namespace content {

namespace {

constexpr ToiletStall kStall{};
constexpr float kDepth = 6.0f;    // of the whole block, z
constexpr float kStallsZ = 1.6f;  // the stalls' middle

float Width(int stalls) {
    // The extra 3.2 is split into 2.6 at the left for the sinks and plant and 0.6 at the right.
    // The 2.6 appears again where the first stall is placed, so change the two together.
    return kStall.size.x * static_cast<float>(stalls) + 3.2f;
}

}  // namespace

void BuildToiletBlock(engine::GameObject& root, const ToiletBlock& block) {
    // A count of zero or less still builds one stall.
    const int stalls = std::max(block.stalls, 1);
    const float width = Width(stalls);
    const int skinLevel = block.skinLevel;
    // The model's name carries the stall count and the skin level, the two inputs that its shape
    // and paints depend on. Another input used by the recipe belongs in the name too.
    Model(
        Child(root, "Shell"), fmt::format("WC/Shell/{}/{}", stalls, skinLevel),
        [width, skinLevel](MeshBuilder& b) {
            ShellSkin skin = ShellSkins::OfLevel(skinLevel);
            // The level picks the skin, but the floor is then overwritten, so the blue and white
            // checks stay the same at each level.
            skin.pattern = FloorPattern::Checker;
            skin.floor = Paint::Snow;
            skin.floorAlt = Paint::Sky;
            skin.joint = Paint::SkyDark;
            skin.cells = 8;
            Add(b, RoomShell{.size = {width, kDepth}, .skin = skin, .front = false});
            // Sinks and a plant at the left end, past the stalls.
            const float left = -width * 0.5f + 0.9f;
            Add(b, Sink{}, {.position = {left, 0, kDepth * 0.5f - 0.55f}});
            Add(b, Sink{}, {.position = {left + 1.1f, 0, kDepth * 0.5f - 0.55f}, .rotation = {0, 0, 0}});
            Add(b, Plant{.height = 1.0f, .pot = Paint::Sky},
                {.position = {left - 0.3f, 0, -kDepth * 0.5f + 0.6f}});
        },
        true);
    auto* controller = root.AddComponent<ToaletController>();
    engine::GameObject& row = Child(root, "Stalls");
    // The middle of the first stall: 2.6 in from the left wall line, plus half a stall. The stalls
    // then follow at exactly one stall width, side against side.
    const float first = -width * 0.5f + 2.6f + kStall.size.x * 0.5f;
    for (int i = 0; i < stalls; ++i) {
        const engine::Vec3 at{first + kStall.size.x * static_cast<float>(i), 0, kStallsZ};
        engine::GameObject& stall = Child(row, fmt::format("Stall_{}", i), {.position = at});
        Model(stall, "WC/Stall", [](MeshBuilder& b) { Add(b, kStall); });
        // The door's origin is its hinge, at the front left corner and 0.1 in, which is the
        // thickness of the stall's partition. The leaf model runs from there toward +x, so turning
        // this object about y swings it.
        engine::GameObject& door =
            Child(stall, "Door", {.position = {-kStall.size.x * 0.5f + 0.1f, 0, -kStall.size.z * 0.5f}});
        Model(door, "WC/Door", [](MeshBuilder& b) { Add(b, StallDoor{}); });
        auto* state = stall.AddComponent<ToaletStateController>();
        state->doorController = door.AddComponent<DoorController>();
        engine::GameObject& useSpot = AddSpot(stall, {.name = "UseSpot",
                                                      .position = {0, 0, 0.1f},
                                                      .zone = {0.9f, 0.9f},
                                                      .ringRadius = 0.45f,
                                                      .fill = Paint::Sky});
        // The ring takes as long to fill as kUseSeconds, while the refill spot below keeps
        // WireSpot's default of one second.
        auto& use = WireSpot<ToaletDestination>(useSpot, ToaletDestination::kUseSeconds);
        use.tags = {ToaletDestination::kGuestTag};
        use.type = RoomDirectionType::Down;
        state->toaletDestination = &use;
        // The refill spot's middle lies 0.75 before the stall's front edge. With a zone 1.0 deep,
        // 0.25 stays free between the zone and the door line.
        engine::GameObject& fillSpot = AddSpot(stall, {.name = "FillSpot",
                                                       .position = {0, 0, -kStall.size.z * 0.5f - 0.75f},
                                                       .zone = {1.2f, 1.0f},
                                                       .ringRadius = 0.5f,
                                                       .fill = Paint::Mint});
        auto& fill = WireSpot<FillToaletDestination>(fillSpot);
        fill.tags = {FillToaletDestination::kStaffTag, FillToaletDestination::kPlayerTag};
        state->fillToaletDestination = &fill;
        // Hidden after wiring, so its components and pointers are already in place when it is
        // first shown.
        fillSpot.SetActive(false);
        controller->toaletControllers.emplace_back(state);
        engine::GameObject& effects = Child(stall, "Effects");
        // Both effects are renamed from what they look like to when they play, so code can find
        // them as Use and Done.
        AddEffect(effects, "DustPuff", {.position = {0, 1.6f, 0}}).SetName("Use");
        AddEffect(effects, "Sparkle", {.position = {0, 1.0f, -0.6f}}).SetName("Done");
        for (auto* child : effects.transform().children()) child->gameObject().SetActive(false);
    }
    // The line runs along +x at z = -1.4, in front of the stalls, with 1.2 between waiting guests.
    engine::GameObject& line =
        AddLineup(root, {.name = "Lineup", .head = {first, 0, -1.4f}, .step = {1.2f, 0, 0}});
    auto* lineup = line.AddComponent<NPCLineupController>();
    for (engine::Transform* slot : line.transform().children()) {
        lineup->lstPositionLobby.emplace_back(&slot->gameObject());
        lineup->lookAtAngle = slot->localEulerAngles();
    }
    controller->npcLineupController = lineup;
    auto* cash = AddCashStack(root, {.position = {-width * 0.5f + 1.6f, 0, -1.6f}})
                     .GetComponent<CurrencyStackingController>();
    // Runs over the collected states, so it has to follow the loop that fills them.
    for (const engine::Ref<ToaletStateController>& stall : controller->toaletControllers)
        stall->toaletDestination->currencyStackingController = cash;
}

}  // namespace content
