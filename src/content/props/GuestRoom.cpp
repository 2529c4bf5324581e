#include "content/props/GuestRoom.h"

#include <fmt/format.h>

#include "content/effects/Effects.h"
#include "content/props/Cash.h"
#include "content/props/PropKit.h"
#include "content/props/RoomLayout.h"
#include "content/props/Spot.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Shell.h"

namespace content {

namespace {

struct EffectSpot {
    const char* name;
    const char* effect;
    engine::Vec3 position;
};

constexpr EffectSpot kEffects[]{
    {"Sleep", "SleepZs", room::kLiePoint + engine::Vec3(0.3f, 1.2f, 0.6f)},
    {"Request", "Hearts", room::kLiePoint + engine::Vec3(0, 1.4f, 0)},
    {"Cleaned", "Sparkle", {0, 0.8f, 0}},
    {"Unlock", "Confetti", {0, 0.2f, 0}},
    {"Upgrade", "Confetti", {0, 0.2f, 0}},
    {"Wrecked", "DustPuff", {0, 0.3f, 0}},
};

}  // namespace

void BuildGuestRoom(engine::GameObject& root, const GuestRoom& room) {
    const ShellSkin& skin = ShellSkins::OfLevel(room.skinLevel);
    Model(
        Child(root, "Shell"), fmt::format("Room/Shell/{}", room.skinLevel),
        [&skin](MeshBuilder& b) {
            Add(b, RoomShell{.size = room::kSize, .skin = skin, .doorWidth = room::kDoorWidth});
        },
        true);

    engine::GameObject& bed =
        AddSpot(root, {.name = "BedSpot", .position = room::kBedSpot, .zone = {1.6f, 1.2f}});
    Child(bed, "LiePoint", {.position = room::kLiePoint - room::kBedSpot, .rotation = {0, 180, 0}});
    AddSpot(root, {.name = "SpecialSpot", .position = room::kSpecialSpot, .fill = Paint::Coral})
        .SetActive(false);
    engine::GameObject& cleans = Child(root, "CleanSpots");
    for (int i = 0; i < room::kTrashCount; ++i) {
        AddSpot(cleans, {.name = fmt::format("Clean_{}", i),
                         .position = room::kCleanSpots[i],
                         .facing = room::kCleanFacing[i],
                         .fill = Paint::Mint})
            .SetActive(false);
    }
    AddCashStack(root, {.position = room::kCashStack});

    engine::GameObject& sign = Child(root, "Sign", {.position = room::kSign});
    Model(sign, "Room/Sign", [](MeshBuilder& b) { Add(b, SignBoard{.height = 1.3f}); });
    sign.SetActive(false);

    engine::GameObject& effects = Child(root, "Effects");
    for (const EffectSpot& spot : kEffects) {
        engine::GameObject& effect = AddEffect(effects, spot.effect, {.position = spot.position});
        effect.SetName(spot.name);
        effect.SetActive(false);
    }

    Zone(Child(root, "CameraZone"), {room::kSize.x, 3, room::kSize.y});

    engine::GameObject& decorator = Child(root, "Decorator");
    const InteriorLook& look = room.look  ? *room.look
                               : room.vip ? InteriorLooks::Vip()
                                          : InteriorLooks::Of(1, 0);
    AddInterior(decorator, look);
    AddInterior(decorator, InteriorLooks::Broken()).SetActive(false);
}

}  // namespace content
