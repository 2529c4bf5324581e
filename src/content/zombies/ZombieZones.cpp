/*
 * Builds the places zombies live in: a ground with its walkable box and solid floor, and on it
 * either a wandering zone or a turret post. The wandering zone is made at once, while a post holds
 * only an activator with the template of its sentinel zone, which is built from that template
 * later. Registration has to come before any post is added, because adding one loads that
 * template. It also ties both kinds to rows of the inn's plan.
 */
#include "content/zombies/ZombieZones.h"

#include <random>

#include "content/models/Shapes.h"
#include "content/props/PropKit.h"
#include "content/props/models/Scenery.h"
#include "content/scenes/InnLayout.h"
#include "content/zombies/Weapons.h"
#include "content/zombies/ZombieCast.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "sidegames/zombies/GunController.h"
#include "sidegames/zombies/TargetManager.h"
#include "sidegames/zombies/ZombieZoneActivator.h"
#include "sidegames/zombies/ZombieZoneController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kMargin = 1;            // metres of ground beyond the zombies' rectangle
constexpr float kFloorDepth = 1;        // of the solid floor under the ground
constexpr float kPostDistance = 30;     // metres from the player at which a post wakes
const Vec2 kPostRectangle{7, 2};        // the sentinel zone's own rectangle
constexpr float kRallyDistance = 1.8f;  // metres south of the turret where its zombies head

// A template that fails to load is left out, so the list can be shorter than the cast, or empty.
std::vector<const engine::Blueprint*> ZombieTemplates() {
    std::vector<const engine::Blueprint*> templates;
    for (const std::string& path : ZombieAgentTemplates())
        if (const engine::Blueprint* found = engine::BlueprintLibrary::Load(path)) templates.push_back(found);
    return templates;
}

void Rectangle(ZombieZoneController& zone, Vec2 size) {
    zone.zombieBlueprints = ZombieTemplates();
    // The bounds are centred on the zone's own origin: a size of 12 by 8 gives x -6 to 6 and z -4
    // to 4.
    zone.MinMaxZoneX = {-size.x * 0.5f, size.x * 0.5f};
    zone.MinMaxZoneZ = {-size.y * 0.5f, size.y * 0.5f};
}

// A grave: a rounded headstone on a low mound.
void Grave(MeshBuilder& b, const Vec3& at, float turn) {
    // The turn is applied to mound and stone separately, while the stone's offset of 0.7 is not
    // turned with them. The two keep together only for small angles, such as the 12 degrees either
    // way that AddEarth draws.
    b.Add(RoundedBox{.size = {0.9f, 0.12f, 1.6f}, .radius = 0.05f}, Paint::Cocoa,
          {.position = at + Vec3(0, 0.02f, 0), .rotation = {0, turn, 0}});
    b.Add(RoundedBox{.size = {0.7f, 0.8f, 0.18f}, .radius = 0.12f}, Paint::Stone,
          {.position = at + Vec3(0, 0.4f, 0.7f), .rotation = {0, turn, 0}});
}

// A bare tree: a crooked trunk and two stubby branches.
void DeadTree(MeshBuilder& b, const Vec3& at) {
    b.Add(Cylinder{.radius = 0.16f, .height = 2.2f, .bevel = 0.04f, .segments = 7}, Paint::Cocoa,
          {.position = at});
    b.Add(Cylinder{.radius = 0.08f, .height = 0.9f, .bevel = 0.02f, .segments = 6}, Paint::Cocoa,
          {.position = at + Vec3(0.2f, 1.4f, 0), .rotation = {0, 0, -45}});
    b.Add(Cylinder{.radius = 0.07f, .height = 0.7f, .bevel = 0.02f, .segments = 6}, Paint::Cocoa,
          {.position = at + Vec3(-0.15f, 1.7f, 0), .rotation = {0, 0, 50}});
}

// The sentinel zone with its turret on the north edge facing south; the zone removes
// itself, turret and all, after its 8 s.
void BuildSentinelPost(GameObject& root) {
    auto* zone = root.AddComponent<SentinelZombieZoneController>();
    Rectangle(*zone, kPostRectangle);
    zone->MinMaxZombie = {4, 7};
    zone->minZombies = 2;
    auto* targets = root.AddComponent<TargetManager>();
    // The zone and the turret's gun below get the same target manager, which is what links the
    // two.
    zone->targetManager = targets;
    // With the 7 by 2 rectangle the turret stands at z 2, 1 m beyond the north edge, and the rally
    // point at z 0.2, inside the rectangle.
    const float north = kPostRectangle.y * 0.5f + 1;
    GameObject& rally = Child(root, "Rally", {.position = {0, 0, north - kRallyDistance}});
    zone->zombieTarget.emplace_back(&rally);
    const engine::Blueprint* turretTemplate = engine::BlueprintLibrary::Load(kTurretTemplate);
    // The zone is complete at this point, so without a turret template it still runs, only
    // unguarded.
    if (!turretTemplate) return;
    // Made as a child of the root so that it goes when the zone removes itself.
    GameObject* turret = engine::World::Current()->Instantiate(*turretTemplate, &root.transform());
    turret->transform().SetLocalPosition({0, 0, north});
    turret->transform().SetLocalEulerAngles({0, 180, 0});
    if (auto* gun = turret->GetComponent<SentinelGunController>()) gun->targetManager = targets;
}

void SetZoneRow(const char* kind, GameObject& (*add)(GameObject&, const Vec3&, Vec2, bool)) {
    // The builder runs long after this call and keeps only the pointer to the kind, so pass a
    // string literal or something that lives as long.
    InnLayout::SetBuilder(kind, [kind, add](GameObject& parent, const LayoutRow& row) {
        // Both sides must be positive or the whole size is replaced: a row of 10 by 0 becomes 12
        // by 8, not 10 by 8.
        const Vec2 size = row.size.x > 0 && row.size.y > 0 ? row.size : Vec2(12, 8);
        add(parent, row.at, size, row.variant != "Road").SetName(row.id.empty() ? std::string(kind) : row.id);
    });
}

}  // namespace

void AddEarth(GameObject& root, Vec2 full, unsigned seed);

GameObject& AddZombieGround(GameObject& parent, const ZombieGround& ground) {
    GameObject& root = Child(parent, "ZombieGround", {.position = ground.at});
    // The margin is added on both sides, so a rectangle of 8 by 4 gets a ground of 10 by 6.
    const Vec2 full = ground.size + Vec2(2 * kMargin);
    if (ground.earth) AddEarth(root, full, ground.seed);
    // This box and the collider are each lowered by half their height, so both tops lie at the
    // root's y 0. Both are added even without earth, since zombies need something to walk on there
    // as well.
    root.AddComponent<engine::NavMeshSource>()->SetBox({0, -0.06f, 0}, {full.x, 0.12f, full.y});
    auto* floor = root.AddComponent<engine::BoxCollider>();
    floor->SetSize({full.x, kFloorDepth, full.y});
    floor->SetCenter({0, -kFloorDepth * 0.5f, 0});
    return root;
}

void AddEarth(GameObject& root, Vec2 full, unsigned seed) {
    // The key names what the look depends on, with sizes in whole tenths of a metre: 10 by 6 with
    // seed 3 gives "ZombieGround/100x60/3". Anything new that changes the mesh belongs in it as
    // well.
    const std::string key = "ZombieGround/" + std::to_string(static_cast<int>(full.x * 10)) + "x" +
                            std::to_string(static_cast<int>(full.y * 10)) + "/" + std::to_string(seed);
    Model(
        root, key,
        [full, seed](MeshBuilder& b) {
            b.Add(RoundedBox{.size = {full.x, 0.1f, full.y}, .radius = 0.05f}, Paint::Cocoa,
                  {.position = {0, -0.045f, 0}});
            // Seeded with the caller's number, so a ground looks the same each time it is built.
            std::mt19937 scatter(seed);
            // A distribution needs its lower bound not above its upper one, so the ground must be
            // at least 1.2 m each way. The margin alone already gives 2 m.
            std::uniform_real_distribution<float> x(-full.x * 0.5f + 0.6f, full.x * 0.5f - 0.6f);
            std::uniform_real_distribution<float> z(-full.y * 0.5f + 0.6f, full.y * 0.5f - 0.6f);
            std::uniform_real_distribution<float> turn(-12, 12);
            // Graves and trees stand round the edge, so the middle stays open.
            for (int i = 0; i < 5; ++i) {
                // Even numbers go west and odd ones east, so three graves stand on one side and
                // two on the other. On a ground 10 m wide they are at x -4.1 and 4.1, and only z
                // and the turn are drawn.
                const float side = i % 2 == 0 ? -1.0f : 1.0f;
                Grave(b, {side * (full.x * 0.5f - 0.9f), 0, z(scatter)}, turn(scatter));
            }
            DeadTree(b, {-full.x * 0.5f + 0.5f, 0, full.y * 0.5f - 0.5f});
            DeadTree(b, {full.x * 0.5f - 0.5f, 0, -full.y * 0.5f + 0.5f});
            // Rocks alternate between the south and north edges, with radii running through 0.25,
            // 0.3 and 0.35.
            for (int i = 0; i < 6; ++i)
                Add(b, Rock{.radius = 0.25f + 0.05f * static_cast<float>(i % 3)},
                    {.position = {x(scatter), 0, i % 2 == 0 ? -full.y * 0.5f + 0.3f : full.y * 0.5f - 0.3f}});
        },
        true);
}

GameObject& AddAutoZombieZone(GameObject& parent, const Vec3& at, Vec2 size, bool earth) {
    GameObject& root = Child(parent, "ZombieZone", {.position = at});
    AddZombieGround(root, {.size = size, .seed = 3, .earth = earth});
    // The zone is a child of its own: clearing a zone destroys its children.
    GameObject& zoneObject = Child(root, "Zone");
    // Set up while off: switching it on is what starts the zone.
    zoneObject.SetActive(false);
    auto* zone = zoneObject.AddComponent<AutoGenZombieZoneController>();
    Rectangle(*zone, size);
    zone->MinMaxZombie = {4, 8};
    zoneObject.SetActive(true);
    return root;
}

GameObject& AddZombiePost(GameObject& parent, const Vec3& at, Vec2 size, bool earth) {
    GameObject& root = Child(parent, "ZombiePost", {.position = at});
    AddZombieGround(root, {.size = size, .seed = 7, .earth = earth});
    GameObject& post = Child(root, "Post");
    auto* activator = post.AddComponent<ZombieZoneActivator>();
    // Adding the post makes no zombies or turret itself; it only gives the activator the template
    // and the distance.
    activator->zoneBlueprint = engine::BlueprintLibrary::Load(kSentinelPostTemplate);
    activator->activeDistance = kPostDistance;
    return root;
}

void RegisterZombieZones() {
    RegisterZombieCast();
    // Only the build function is stored here; it loads the turret and zombie templates when a post
    // is actually made.
    engine::BlueprintLibrary::Register(kSentinelPostTemplate, {"SentinelPost", BuildSentinelPost});
    SetZoneRow("ZombieZone", AddAutoZombieZone);
    SetZoneRow("ZombiePost", AddZombiePost);
}

}  // namespace content
