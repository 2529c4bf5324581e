/*
 * Assembles reusable scene pieces as free functions that share no state beyond the current world.
 * Some pieces overlap, so a scene should take one from each group: the holders come from
 * AddHolders or AddInnServices, and a "MainCamera" from AddScreenServices, AddFollowCamera or
 * AddDeskCamera. The walkers come in two makes, one built from parts and left asleep, the other
 * built from a skin with trigger spheres hung on it. AddInnkeeper instead relies on the player
 * template and adds cameras once the player has spawned.
 */
#include "content/showcase/StageParts.h"

#include "content/cast/PlayerTemplate.h"
#include "content/cast/SpeciesBook.h"
#include "content/scenes/AdStandInScreen.h"
#include "content/scenes/GameCameras.h"
#include "content/showcase/ShowcaseDrivers.h"
#include "core/bus/ObjectPool.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/MaxAdsManager.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "player/controller/CharactersCheckingUnlock.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"

namespace content::stage {
namespace {

using engine::GameObject;
using engine::Vec3;

// Used with a centre 0.5 above the feet, so the sensor reaches from the ground (0) up to 1 metre
// and touches flat pads.
constexpr float kSensorRadius = 0.5f;
// Shared by the real camera and the virtual camera's lens, so the view does not change width when
// the brain takes the lens over.
constexpr float kFieldOfView = 40;

engine::World& World() {
    return *engine::World::Current();
}

}  // namespace

// Calling this together with AddInnServices would leave two "Holders" objects, with two save
// holders and two sound controllers.
void AddHolders(engine::Scene& scene) {
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    World().CreateGameObject("SoundController", nullptr, &scene)->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();
}

// Unlike AddHolders, this puts the sound controller on the services object and adds no vibration
// service. The services object is returned so that a scene can hang more components on it.
GameObject* AddInnServices(engine::Scene& scene) {
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    GameObject* services = World().CreateGameObject("InnServices", nullptr, &scene);
    services->AddComponent<ObjectPool>();
    services->AddComponent<SoundController>();
    services->AddComponent<TutorialController>();
    return services;
}

void AddScreenServices(engine::Scene& scene, engine::Color background) {
    GameObject* cameraObject = World().CreateGameObject("Main Camera", nullptr, &scene);
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = background;
    World().CreateGameObject("MaxAdsManager", nullptr, &scene)->AddComponent<MaxAdsManager>();
    BuildAdStandIn(scene);
    World().CreateGameObject("SoundController", nullptr, &scene)->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();
}

// Sets the direction alone; the light keeps its component defaults.
void AddSun(engine::Scene& scene) {
    GameObject* sun = World().CreateGameObject("Sun", nullptr, &scene);
    sun->transform().SetEulerAngles({52, -35, 0});
    sun->AddComponent<engine::Light>();
}

void AddLawn(float scale) {
    if (const engine::Blueprint* lawn = engine::BlueprintLibrary::Load("Props/Outdoors/Lawn"))
        World()
            .Instantiate(*lawn, Vec3(0, -0.08f, 0), engine::Quat(1, 0, 0, 0))
            ->transform()
            .SetLocalScale(Vec3(scale, 1, scale));
}

// The main camera holds the brain, while the separate virtual camera holds the target, offset and
// damping. Tune the framing on the virtual camera, not on the main camera's transform.
void AddFollowCamera(engine::Scene& scene, GameObject& target, Vec3 offset) {
    GameObject* cameraObject = World().CreateGameObject("Main Camera", nullptr, &scene);
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->fieldOfView = kFieldOfView;
    cameraObject->AddComponent<engine::CameraBrain>();
    GameObject* follow = World().CreateGameObject("Follow Camera", nullptr, &scene);
    auto* vcam = follow->AddComponent<engine::VirtualCamera>();
    vcam->follow = &target;
    vcam->followOffset = offset;
    vcam->followDamping = Vec3(0.3f);
    vcam->lookAt = &target;
    vcam->lens.fieldOfView = kFieldOfView;
}

GameObject* AddDeskCamera(engine::Scene& scene) {
    GameObject* eye = World().CreateGameObject("Main Camera", nullptr, &scene);
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 21, -8});
    // Position comes first because LookAt turns from where the object stands. From (0, 21, -8) the
    // aim drops 19.5 over 12.5 forward, a view about 57 degrees below level.
    eye->transform().LookAt({0, 1.5f, 4.5f});
    eye->AddComponent<engine::Camera>()->fieldOfView = kFieldOfView;
    return eye;
}

// The sphere sits on a child because an object carries one tag: the walker keeps its own while
// each reach is recognised by the child's. As a child it also moves with the parent, and as a
// trigger it reports overlaps without blocking.
GameObject* AddTriggerSphere(GameObject& parent, const char* name, const char* tag, float radius) {
    GameObject* child = World().CreateGameObject(name, &parent.transform());
    child->SetTag(tag);
    child->transform().SetLocalPosition({0, 1, 0});
    auto* sphere = child->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    return child;
}

GameObject* AddPadWalker(engine::Scene& scene, engine::VariableJoystick* stick, Vec3 start, const char* tag) {
    GameObject* player = World().CreateGameObject("Player", nullptr, &scene);
    // Switched off before any component is added, so none wakes half set up. Nothing here switches
    // it on again.
    player->SetActive(false);
    player->SetTag(tag);
    player->transform().SetPosition(start);
    // Without the skin the walker still works, just with no visible body.
    if (const engine::Blueprint* body = engine::BlueprintLibrary::Load("Skin/Skin_1"))
        World().Instantiate(*body, &player->transform());
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.45f);
    controller->SetHeight(2);
    // Height 2 centred at 1 spans 0 to 2, which puts the object's origin at the feet.
    controller->SetCenter({0, 1, 0});
    player->AddComponent<ShowcaseWalker>()->stick = stick;
    auto* sensor = player->AddComponent<engine::SphereCollider>();
    sensor->SetRadius(kSensorRadius);
    sensor->SetCenter({0, 0.5f, 0});
    sensor->SetIsTrigger(true);
    player->AddComponent<CharactersCheckingUnlock>();
    return player;
}

GameObject* AddRoadWalker(engine::Scene& scene, Vec3 start, float magnetRadius, float cleanRadius) {
    GameObject* screen = World().CreateGameObject("Screen", nullptr, &scene);
    screen->AddComponent<engine::Canvas>();
    screen->AddComponent<engine::CanvasScaler>();
    engine::VariableJoystick* stick = PlayerTemplate::AddStick(screen->transform());

    // Reads the first skin without a check, so the skin list must not be empty.
    const engine::Blueprint* body = engine::BlueprintLibrary::Load("Skin/" + SpeciesBook::Skins().front().id);
    // Here the skin itself becomes the player's root, unlike AddPadWalker, which hangs it under
    // one. If it fails to load, a bare object takes its place, so the caller gets a player either
    // way.
    GameObject* player = body ? World().Instantiate(*body, nullptr, &scene)
                              : World().CreateGameObject("Player", nullptr, &scene);
    player->SetTag("Manager");
    player->transform().SetPosition(start);
    player->transform().SetEulerAngles({0, 180, 0});
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.45f);
    controller->SetHeight(2);
    controller->SetCenter({0, 1, 0});
    player->AddComponent<ShowcaseWalker>()->stick = stick;
    AddTriggerSphere(*player, "Magnet", "Magnitude", magnetRadius);
    AddTriggerSphere(*player, "CleanReach", "PlayerClean", cleanRadius);
    return player;
}

// The stick is made first because Spawn takes it, and the cameras last because they need the
// player's object. When Spawn gives null, the stick remains but no cameras are built, so callers
// must check the result before using it.
MainCharactersStateManager* AddInnkeeper(engine::Scene& scene, Vec3 start) {
    engine::VariableJoystick* stick = PlayerTemplate::BuildStick(scene);
    MainCharactersStateManager* player = PlayerTemplate::Spawn(scene, start, stick);
    if (player) BuildGameCameras(scene, player->gameObject());
    return player;
}

}  // namespace content::stage
