/*
 * Builds the zombie scenery's rounds, flames, laser, bomb and turret, one builder function per
 * template. Registration stores the builders under their paths; a builder then gets a root object,
 * gives it a look and adds the physics or gameplay components with their numbers. Templates refer
 * to one another by path: the turret fires shells, the flame bullet carries the small flame, and
 * the laser loads its line and a glow for both ends. Those lookups happen while a builder runs, so
 * RegisterWeapons has to come before the first template is built.
 */
#include "content/zombies/Weapons.h"

#include <memory>

#include "content/effects/Effects.h"
#include "content/models/Shapes.h"
#include "content/props/PropKit.h"
#include "content/zombies/ZombieEffects.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Blueprint.h"
#include "sidegames/zombies/BombExplosion.h"
#include "sidegames/zombies/FlameBullet.h"
#include "sidegames/zombies/GunController.h"
#include "sidegames/zombies/LazerBullet.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

// Sets the launch speed together with the gun's push: at 0.4 kg the same push would give about 25
// m/s instead of 50.
constexpr float kBulletKilograms = 0.2f;
constexpr float kBulletRadius = 0.08f;
constexpr float kShellReach = 0.8f;  // metres round a shell that its blast throws
constexpr float kShellForce = 1.5f;  // newton seconds on the nearest limb, each frame in reach
constexpr float kFlameRadius = 0.35f;
constexpr float kBombRadius = 5;
constexpr float kBombForce = 12;
constexpr float kLaserWidth = 0.18f;
// Offsets from the turret's root, where the muzzles hang, not from Head. They repeat the barrels'
// place: Head at 1.05 plus barrel at 0.2 gives the height 1.25, and x is the same 0.28 to either
// side. Move the barrels and these must follow.
const Vec3 kTurretMuzzleL{-0.28f, 1.25f, 0.9f};
const Vec3 kTurretMuzzleR{0.28f, 1.25f, 0.9f};

// Makes the root a projectile without gravity, so its path stays straight. With `trigger` set it
// passes through what it meets and just reports the overlap; without it the round collides as a
// solid.
engine::Rigidbody& Flying(GameObject& root, float radius, bool trigger) {
    auto* shape = root.AddComponent<engine::SphereCollider>();
    shape->SetRadius(radius);
    shape->SetIsTrigger(trigger);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(kBulletKilograms);
    body->SetUseGravity(false);
    return *body;
}

void BuildBullet(GameObject& root) {
    Model(root, "Weapons/Bullet", [](MeshBuilder& b) {
        // The turn of 90 degrees about x lays the upright capsule along z, the axis of flight.
        b.Add(Capsule{.radius = 0.05f, .height = 0.3f, .segments = 6, .rings = 2}, Paint::Sunflower,
              {.rotation = {90, 0, 0}});
    });
    Flying(root, kBulletRadius, false);
}

void BuildShell(GameObject& root) {
    Model(root, "Weapons/Shell", [](MeshBuilder& b) {
        b.Add(Capsule{.radius = 0.07f, .height = 0.45f, .segments = 6, .rings = 2}, Paint::Sunflower,
              {.rotation = {90, 0, 0}});
    });
    AddEffect(root, "ShellTrail");
    // A trigger: it flies through the zombies its blast throws instead of bouncing off.
    Flying(root, kBulletRadius, true);
    auto* blast = root.AddComponent<CharacterMagnitudeController>();
    blast->explosionRadius = kShellReach;
    blast->explosionForce = kShellForce;
}

void BuildFlameBullet(GameObject& root) {
    // The jet of particles is the bullet's whole look; no mesh is built for it.
    AddEffect(root, "FlameJet");
    Flying(root, kFlameRadius, true);
    auto* flame = root.AddComponent<FlameBullet>();
    flame->smallFlameParticle = engine::BlueprintLibrary::Load(kSmallFlameTemplate);
}

void BuildSmallFlame(GameObject& root) {
    AddEffect(root, "ZombieFlame", {.position = {0, 1.2f, 0}});
    root.AddComponent<FlameEffect>();
}

void BuildLaser(GameObject& root) {
    auto* laser = root.AddComponent<LazerBullet>();
    // Both ends share one glow template. The line's path is a bare literal here and again in
    // RegisterWeapons, so change the two together.
    laser->lazerStartBlueprint = engine::BlueprintLibrary::Load("Effects/LaserGlow");
    laser->lazerEndBlueprint = engine::BlueprintLibrary::Load("Effects/LaserGlow");
    laser->lazerLineBlueprint = engine::BlueprintLibrary::Load("Weapons/LaserLine");
}

void BuildLaserLine(GameObject& root) {
    // Sets just the beam's look; the builder gives the line no points.
    auto* line = root.AddComponent<engine::LineRenderer>();
    line->widthMultiplier = kLaserWidth;
    // Each beam scrolls its own texture.
    line->material = std::make_shared<engine::Material>();
    line->material->shading = engine::Shading::Additive;
    line->material->color = Palette::Color(Paint::Coral);
    line->material->texture = EffectTextures::Get(EffectTexture::Spark);
    line->textureMode = engine::LineTextureMode::Stretch;
}

void BuildBomb(GameObject& root) {
    Model(root, "Weapons/Bomb", [](MeshBuilder& b) {
        // A ball of radius 0.35 centred at height 0.35 rests its underside on the root's ground
        // level.
        b.Add(IcoSphere{.radius = 0.35f, .subdivisions = 2}, Paint::Ink, {.position = {0, 0.35f, 0}});
        b.Add(Cylinder{.radius = 0.06f, .height = 0.2f, .bevel = 0, .segments = 6}, Paint::Sunflower,
              {.position = {0, 0.75f, 0}});
    });
    AddEffect(root, "ZombieBlast", {.position = {0, 0.5f, 0}});
    auto* bomb = root.AddComponent<BombExplosion>();
    bomb->explosionRadius = kBombRadius;
    bomb->explosionForce = kBombForce;
}

void BuildTurret(GameObject& root) {
    Model(root, "Weapons/Turret/Base", [](MeshBuilder& b) {
        b.Add(Cylinder{.radius = 0.7f, .height = 0.35f, .bevel = 0.06f, .segments = 12}, Paint::Slate);
        b.Add(Cylinder{.radius = 0.25f, .height = 0.7f, .bevel = 0.04f, .segments = 10}, Paint::Stone,
              {.position = {0, 0.35f, 0}});
    });
    GameObject& head = Child(root, "Head", {.position = {0, 1.05f, 0}});
    Model(head, "Weapons/Turret/Head", [](MeshBuilder& b) {
        b.Add(RoundedBox{.size = {1.0f, 0.55f, 0.9f}, .radius = 0.12f}, Paint::Leaf,
              {.position = {0, 0.2f, 0}});
        b.Add(RoundedBox{.size = {0.5f, 0.12f, 0.3f}, .radius = 0.04f}, Paint::Sunflower,
              {.position = {0, 0.5f, -0.15f}});
        for (const float x : {-0.28f, 0.28f}) {
            b.Add(Cylinder{.radius = 0.08f, .height = 0.8f, .bevel = 0.02f, .segments = 8}, Paint::Ink,
                  {.position = {x, 0.2f, 0.45f}, .rotation = {90, 0, 0}});
        }
    });
    auto* gun = root.AddComponent<SentinelGunController>();
    const engine::Blueprint* shell = engine::BlueprintLibrary::Load(kShellTemplate);
    // Both muzzles carry the same name; the gun reaches them through the transforms stored here,
    // each paired with the same shell template.
    for (const Vec3& at : {kTurretMuzzleL, kTurretMuzzleR}) {
        GameObject& muzzle = Child(root, "Muzzle", {.position = at});
        gun->positions.push_back({&muzzle.transform(), shell});
    }
    gun->delayShoot = 0.35f;
}

}  // namespace

void RegisterWeapons() {
    // The effects belong to the same call because the builders below name them by id or path.
    RegisterZombieEffects();
    // Takes a plain function pointer, so a builder that needs captured values cannot be registered
    // through it.
    auto add = [](const char* path, const char* name, void (*build)(GameObject&)) {
        engine::BlueprintLibrary::Register(path, {name, build});
    };
    add(kBulletTemplate, "Bullet", BuildBullet);
    add(kShellTemplate, "Shell", BuildShell);
    add(kSmallFlameTemplate, "SmallFlame", BuildSmallFlame);
    add(kFlameBulletTemplate, "FlameBullet", BuildFlameBullet);
    add("Weapons/LaserLine", "LaserLine", BuildLaserLine);
    add(kLaserTemplate, "Laser", BuildLaser);
    add(kBombTemplate, "Bomb", BuildBomb);
    add(kTurretTemplate, "Turret", BuildTurret);
}

}  // namespace content
