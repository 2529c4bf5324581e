/*
 * Builds a test scene of zombie props and wires on-screen buttons to them. The build function sets
 * up services, sun and ground, then the zones, laser, flame row and billiard table, and finally
 * hands the live objects to the button builder. Buttons that act on a placed object hold an engine
 * reference and look it up on each press, so a press after the object has gone does nothing. The
 * scene registers none of the templates it loads, so they have to be available before it is built.
 */
#include "content/zombies/ZombieScene.h"

#include <functional>
#include <memory>

#include "content/cast/PlayerTemplate.h"
#include "content/props/Billiard.h"
#include "content/props/PropKit.h"
#include "content/scenes/GameCameras.h"
#include "content/scenes/NavBaker.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/ShowcaseGround.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeWidgets.h"
#include "content/zombies/Weapons.h"
#include "content/zombies/ZombieCast.h"
#include "content/zombies/ZombieZones.h"
#include "core/bus/ObjectPool.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "engine/render/Light.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"
#include "sidegames/billiard/TableBillards.h"
#include "sidegames/zombies/GunController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

const Vec3 kPlayerStart{0, 0.05f, 0};
// Centre of the zombies' rectangle: with the 8 by 4 size below it spans x -4 to 4 and z 2.5 to
// 6.5. The flame row and the bomb are placed from it too, so they follow when it moves.
const Vec3 kZone{0, 0, 4.5f};
const Vec3 kPost{-4, 0, -6.5f};
const engine::Vec2 kZoneSize{8, 4};
const Vec3 kLaser{-5, 0.8f, 8};  // aims east along the far edge, and swings south over the zone
constexpr float kLaserRest = 90;
constexpr float kLaserSwung = 180;
constexpr float kLaserSwingSeconds = 2.5f;
constexpr float kFlameSpacing = 0.8f;  // metres between the jets of the flame row
constexpr float kBombSeconds = 3;      // real time a dropped bomb lies before it goes
const Vec3 kTable{2.6f, 0, -3.5f};
constexpr float kCueForce = 12;
const engine::Vec2 kButton{300, 120};

engine::World& World() {
    return *engine::World::Current();
}

// A row of flame jets along the zone's south edge, each pointing north across it.
GunController& AddFlameRow(GameObject& parent) {
    // The zone's south edge lies at z 2.5, so the row stands at z 2, half a metre outside it.
    GameObject& row =
        Child(parent, "FlameRow", {.position = kZone + Vec3(0, 0.9f, -kZoneSize.y * 0.5f - 0.5f)});
    auto* gun = row.AddComponent<GunController>();
    const engine::Blueprint* flame = engine::BlueprintLibrary::Load(kFlameBulletTemplate);
    // One more jet than there are gaps: 8 m at 0.8 m makes 10 gaps and 11 jets.
    const int jets = static_cast<int>(kZoneSize.x / kFlameSpacing) + 1;
    for (int i = 0; i < jets; ++i) {
        // Dividing by the gaps puts the first and last jet exactly at the ends, here x -4 and 4,
        // so the spacing constant only decides the count. The zone has to be at least one spacing
        // wide, or there is no gap to divide by.
        const float x =
            -kZoneSize.x * 0.5f + static_cast<float>(i) * kZoneSize.x / static_cast<float>(jets - 1);
        GameObject& jet = Child(row, "Jet", {.position = {x, 0, 0}});
        gun->positions.push_back({&jet.transform(), flame});
    }
    return *gun;
}

// The cue ball along the far cushion, aimed at its right-hand corner pocket, the rack out
// of its way in the middle: a shot to the right pockets it.
TableBillards* AddTrickTable(engine::Scene& scene) {
    GameObject* room = World().CreateGameObject("BilliardCorner", nullptr, &scene);
    room->transform().SetPosition(kTable);
    const BilliardTable shape{};
    GameObject& table = AddBilliard(*room, shape);
    auto* billiards = table.GetComponent<TableBillards>();
    // The front entry is taken as the cue ball, so the table must have filled its list by now.
    engine::Transform* cue = billiards->lstBallCurrentPosition.front();
    const Vec3 at = cue->localPosition();
    // Only x and z change; the height is the one the table gave the ball.
    cue->SetLocalPosition({0.2f, at.y, shape.size.y * 0.5f - 0.16f - 0.08f});
    return billiards;
}

// Test buttons along the top: the weapons on the zone, a fresh batch, and the billiard shot.
void BuildButtons(engine::Scene& scene, GameObject& zoneObject, GunController& flames, GameObject* laser,
                  TableBillards* table) {
    engine::Transform* canvas = &screen::Canvas("ZombieButtons", scene, 20)->transform();
    auto button = [canvas](const std::string& name, int column, int line, const std::string& text,
                           std::function<void()> onClick) {
        theme::Button(name, canvas, {0.5f, 1}, {static_cast<float>(column) * 330.0f, -110.0f - line * 150.0f},
                      kButton, theme::ButtonKind::Secondary, text, std::move(onClick));
    };
    engine::Ref<GameObject> zone(&zoneObject);
    button("Bomb", -1, 0, "Bomb", [] {
        if (const engine::Blueprint* bomb = engine::BlueprintLibrary::Load(kBombTemplate)) {
            GameObject* made = World().Instantiate(*bomb, kZone, engine::Quat(1, 0, 0, 0));
            World().DestroyRealTime(made, kBombSeconds);
        }
    });
    engine::Ref<GunController> row(&flames);
    button("Flame", 0, 0, "Flame", [row] {
        if (GunController* gun = row.Get()) gun->Fire();
    });
    engine::Ref<GameObject> beam(laser);
    // Shared, because a std::function may be copied and every copy has to see the same state.
    auto swung = std::make_shared<bool>(false);
    button("Laser", 1, 0, "Laser", [beam, swung] {
        GameObject* live = beam.Get();
        if (!live) return;
        *swung = !*swung;
        // The flag flips at the press, not when the turn ends, so a press during a swing already
        // aims for the other angle.
        engine::Tweens::Rotate(live->transform(), {0, *swung ? kLaserSwung : kLaserRest, 0},
                               kLaserSwingSeconds);
    });
    button("NewBatch", -1, 1, "New batch", [zone] {
        if (GameObject* live = zone.Get()) {
            // Switching the zone on is what starts it. Only the inner zone object is toggled, so
            // the ground beside it stays in place.
            live->SetActive(false);
            live->SetActive(true);
        }
    });
    if (!table) return;
    engine::Ref<TableBillards> billiards(table);
    button("Shoot", 0, 1, "Shoot", [billiards] {
        if (TableBillards* live = billiards.Get()) live->Shoot(kCueForce);
    });
    button("ResetBalls", 1, 1, "Reset", [billiards] {
        if (TableBillards* live = billiards.Get()) live->ResetBall();
    });
}

void BuildZombieScene(engine::Scene& scene) {
    stage::AddInnServices(scene);

    stage::AddSun(scene);
    BuildShowcaseGround(
        scene, {.mesh = "ZombieScene/Ground", .floor = 90, .yard = {10, 8}, .yardCentre = {0, 0, -1}});

    GameObject* scenery = World().CreateGameObject("Zombies", nullptr, &scene);
    GameObject& zone = AddAutoZombieZone(*scenery, kZone, kZoneSize);
    // The size shapes only the ground here; the post's zombies use the sentinel zone's own
    // rectangle.
    AddZombiePost(*scenery, kPost, kZoneSize);
    GameObject* beam = nullptr;
    // Without the template the beam stays null and the Laser button does nothing.
    if (const engine::Blueprint* laser = engine::BlueprintLibrary::Load(kLaserTemplate)) {
        beam = World().Instantiate(*laser, nullptr, &scene);
        beam->transform().SetPosition(kLaser);
        beam->transform().SetEulerAngles({0, kLaserRest, 0});
    }
    GunController& flames = AddFlameRow(*scenery);
    TableBillards* table = AddTrickTable(scene);

    stage::AddInnkeeper(scene, kPlayerStart);
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<NavBaker>();
    // The zone builder returns the root that also holds the ground, so the zone itself is looked
    // up by its child name. Renaming that child would leave the scene without buttons.
    if (engine::Transform* zoneObject = zone.transform().Find("Zone"))
        BuildButtons(scene, zoneObject->gameObject(), flames, beam, table);
}

}  // namespace

void RegisterZombieScene() {
    engine::SceneManager::Register(kZombieScene, BuildZombieScene);
}

}  // namespace content
