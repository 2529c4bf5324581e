/*
 * Builds a guest room under a root object: shell and walls, spots, cash stack, sign, effects and
 * interiors, handing the working parts to the room's controller. The controller is added before
 * those parts so that each can be stored in it as soon as it exists. The special and cleaning
 * spots, the sign, the effects and the wrecked interior are all built up front and then switched
 * off. Positions come from the shared room layout, and a VIP room takes the same path with its own
 * controller, bed destination and default look.
 */
#include "content/props/GuestRoom.h"

#include <array>

#include <fmt/format.h>

#include "content/effects/Effects.h"
#include "content/props/Cash.h"
#include "content/props/PropKit.h"
#include "content/props/RoomLayout.h"
#include "content/props/Spot.h"
#include "content/props/SpotWiring.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Shell.h"
#include "engine/navigation/NavMeshSource.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/CleanObjectiveDestination.h"
#include "world/rooms/RoomActiveEffect.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomDecorator.h"
#include "world/rooms/RoomStayTimer.h"
#include "world/rooms/SleepObjectiveDestination.h"
#include "world/rooms/SpecialObjectiveDestination.h"
#include "world/rooms/VIPRoomController.h"

namespace content {

namespace {

// `name` is what the object is called in the room's tree, while `effect` picks what is built
// there. They are separate because two rows use Confetti and still need distinct names.
struct EffectSpot {
    const char* name;
    const char* effect;
    engine::Vec3 position;
};

// Row order matters: BuildGuestRoom walks the table from the top and appends the Sleep and Request
// objects to the active effect's nodes, so Sleep becomes node 0 and Request node 1. Swapping those
// two rows would swap the room effects.
constexpr EffectSpot kEffects[]{
    {"Sleep", "SleepZs", room::kLiePoint + engine::Vec3(0.3f, 1.2f, 0.6f)},
    {"Request", "Hearts", room::kLiePoint + engine::Vec3(0, 1.4f, 0)},
    {"Cleaned", "Sparkle", {0, 0.8f, 0}},
    {"Unlock", "Confetti", {0, 0.2f, 0}},
    {"Upgrade", "Confetti", {0, 0.2f, 0}},
    {"Wrecked", "DustPuff", {0, 0.3f, 0}},
};

struct WallPiece {
    engine::Vec3 center;  // of its foot
    engine::Vec3 size;
};

// The back and side walls whole, the front in two pieces beside the doorway.
std::array<WallPiece, 5> WallPieces() {
    constexpr float kThickness = 0.2f;
    constexpr float kHeight = 0.9f;
    const float halfX = room::kSize.x / 2, halfZ = room::kSize.y / 2;
    // Each front piece fills the space from the doorway's edge to the side wall. With a room 7
    // wide and a doorway of 2, for example, a piece is 3.5 - 1 = 2.5 long and its center lies at 1
    // + 1.25 = 2.25, so it spans 1 to 3.5.
    const float frontPiece = halfX - room::kDoorWidth / 2;
    const float frontCenter = room::kDoorWidth / 2 + frontPiece / 2;
    return {{{{0, 0, halfZ}, {room::kSize.x, kHeight, kThickness}},
             {{-halfX, 0, 0}, {kThickness, kHeight, room::kSize.y}},
             {{halfX, 0, 0}, {kThickness, kHeight, room::kSize.y}},
             {{-frontCenter, 0, -halfZ}, {frontPiece, kHeight, kThickness}},
             {{frontCenter, 0, -halfZ}, {frontPiece, kHeight, kThickness}}}};
}

}  // namespace

void BuildGuestRoom(engine::GameObject& root, const GuestRoom& room) {
    const ShellSkin& skin = ShellSkins::OfLevel(room.skinLevel);
    engine::GameObject& shell = Child(root, "Shell");
    Model(
        shell, fmt::format("Room/Shell/{}", room.skinLevel),
        [&skin](MeshBuilder& b) {
            Add(b, RoomShell{.size = room::kSize, .skin = skin, .doorWidth = room::kDoorWidth});
        },
        true);
    // The walls stop walkers and the navigation mesh alike, so everybody uses the doorway.
    for (const WallPiece& piece : WallPieces()) {
        engine::GameObject& wall = Child(shell, "Wall", {.position = piece.center});
        Solid(wall, piece.size);
        auto* blocker = wall.AddComponent<engine::NavMeshSource>();
        blocker->SetKind(engine::NavMeshSource::Kind::NotWalkable);
        // The wall object sits at the foot of the wall, so the box is raised by half its height:
        // for 0.9 the center is at 0.45 and the box runs from the floor to the top.
        blocker->SetBox({0, piece.size.y / 2, 0}, piece.size);
    }

    // The VIP suite's controller and bed take the VIP guest in.
    RoomController* controller =
        room.vip ? root.AddComponent<VIPRoomController>() : root.AddComponent<RoomController>();
    auto* stay = root.AddComponent<RoomStayTimer>();
    stay->room = controller;
    engine::GameObject& bed =
        AddSpot(root, {.name = "BedSpot", .position = room::kBedSpot, .zone = {1.6f, 1.2f}});
    // A child's position counts from its parent, so the bed spot's position is taken off to land
    // on the layout's lie point. This plain difference fits only while the spot itself is not
    // turned.
    Child(bed, "LiePoint", {.position = room::kLiePoint - room::kBedSpot, .rotation = {0, 180, 0}});
    // Both kinds are handled through the base type, so the settings below are written once and
    // apply to the VIP bed too.
    SleepObjectiveDestination& sleep =
        room.vip ? WireSpot<VIPObjectiveDestination>(bed, SleepObjectiveDestination::kSleepSeconds)
                 : WireSpot<SleepObjectiveDestination>(bed, SleepObjectiveDestination::kSleepSeconds);
    sleep.type = RoomDirectionType::Down;
    sleep.isVIPRoom = room.vip;
    sleep.tags = {SleepObjectiveDestination::kGuestTag};
    // The stay ends a while after the guest has slept and tipped.
    sleep.SetEndLoaderAction([stay = engine::Ref<RoomStayTimer>(stay)] {
        // The action keeps a Ref instead of a bare pointer and checks it when it runs, since the
        // timer may be gone by then.
        if (RoomStayTimer* timer = stay.Get()) timer->Begin();
    });
    controller->sleepPosition = &sleep;
    engine::GameObject& special =
        AddSpot(root, {.name = "SpecialSpot", .position = room::kSpecialSpot, .fill = Paint::Coral});
    controller->specialPosition =
        &WireSpot<SpecialObjectiveDestination>(special, SpecialObjectiveDestination::kRingSeconds);
    special.SetActive(false);
    engine::GameObject& cleans = Child(root, "CleanSpots");
    for (int i = 0; i < room::kTrashCount; ++i) {
        engine::GameObject& spot = AddSpot(cleans, {.name = fmt::format("Clean_{}", i),
                                                    .position = room::kCleanSpots[i],
                                                    .facing = room::kCleanFacing[i],
                                                    .fill = Paint::Mint});
        auto& clean =
            WireSpot<CleanObjectiveDestination>(spot, CleanObjectiveDestination::kDefaultCleanSeconds);
        // The index is the clean type, and it also picks the position and facing from the layout.
        // The interior's trash pieces are numbered the same way, so spot i and trash i must go on
        // meaning the same mess.
        clean.typeClean = static_cast<CleanType>(i);
        clean.lookAtPos = {0, room::kCleanFacing[i], 0};
        controller->cleanDestinations.emplace_back(&clean);
        spot.SetActive(false);
    }
    controller->currencyStackingController =
        AddCashStack(root, {.position = room::kCashStack}).GetComponent<CurrencyStackingController>();

    engine::GameObject& sign = Child(root, "Sign", {.position = room::kSign});
    Model(sign, "Room/Sign", [](MeshBuilder& b) { Add(b, SignBoard{.height = 1.3f}); });
    sign.SetActive(false);
    controller->roomSign = &sign;

    engine::GameObject& effects = Child(root, "Effects");
    auto* active = effects.AddComponent<RoomActiveEffect>();
    for (const EffectSpot& spot : kEffects) {
        engine::GameObject& effect = AddEffect(effects, spot.effect, {.position = spot.position});
        effect.SetName(spot.name);
        effect.SetActive(false);
        // The effects shown while the room is in use come first: Zs, then the request's hearts.
        if (spot.name == std::string("Sleep") || spot.name == std::string("Request"))
            active->sceneNodes.emplace_back(&effect);
    }
    controller->roomActiveEffect = active;

    Zone(Child(root, "CameraZone"), {room::kSize.x, 3, room::kSize.y});

    engine::GameObject& decorator = Child(root, "Decorator");
    // An explicit look wins even in a VIP room; without one, the VIP flag decides between the
    // suite and the level-1 look.
    const InteriorLook& look = room.look  ? *room.look
                               : room.vip ? InteriorLooks::Vip()
                                          : InteriorLooks::Of(1, 0);
    auto* dresser = decorator.AddComponent<RoomDecorator>();
    engine::GameObject& interior = AddInterior(decorator, look);
    engine::GameObject& broken = AddInterior(decorator, InteriorLooks::Broken());
    broken.SetActive(false);
    dresser->roomCurrent = &interior;
    dresser->roomBroken = &broken;
    controller->roomDecorator = dresser;
    // The upgraded looks, by variant, for levels 2 and 3.
    for (int level = 2; level <= 3; ++level) {
        // This lambda hides the outer `look`. Each list ends up with level 2 at index 0 and level
        // 3 at index 1, and a missing row makes Of throw while the room is being built.
        auto look = [level](int variant) {
            return engine::BlueprintLibrary::Find("Props/Interiors/" + InteriorLooks::Of(level, variant).id);
        };
        dresser->lstRoomType1.push_back(look(0));
        dresser->lstRoomType2.push_back(look(1));
        dresser->lstRoomTypeAds.push_back(look(2));
    }
}

}  // namespace content
