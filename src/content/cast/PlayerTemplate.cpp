/*
 * Builds the player object from code and the touch stick that steers it. Register files
 * BuildPlayer as a blueprint under the player's path; Spawn loads that blueprint, instantiates it
 * in a scene and connects the stick. BuildPlayer adds the components and child objects first and
 * then hands pointers to them to the state manager. BuildStick makes a canvas of its own and
 * passes it to AddStick, which can also be used with an existing canvas.
 */
#include "content/cast/PlayerTemplate.h"

#include "world/money/CurrencyCollectEffect.h"
#include "world/rooms/CleanObjectiveDestination.h"
#include "world/staff/SunvaleBackpack.h"

#include "content/theme/ThemeSprites.h"
#include "core/save/GameDataController.h"
#include "core/services/TimeCondition.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/controller/MainCharactersStateManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kCapsuleRadius = 0.45f;  // metres
constexpr float kCapsuleHeight = 2;
constexpr Vec3 kBackpackAt{0, 1.15f, -0.45f};
constexpr float kTriggerHeight = 2;
constexpr int kStickCanvasOrder = 10;

// Dereferences the current world unchecked, so a world must be current before anything here builds
// objects.
engine::World& World() {
    return *engine::World::Current();
}

// A trigger round the player that the world reacts to by its tag.
engine::CapsuleCollider* TriggerCapsule(GameObject& root, const char* name, const char* tag, float radius) {
    GameObject* holder = World().CreateGameObject(name, &root.transform());
    holder->SetTag(tag);
    auto* capsule = holder->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(kTriggerHeight);
    // Half the height up, so the capsule spans 0 to 2 above the root's origin instead of sinking
    // halfway below it.
    capsule->SetCenter({0, kTriggerHeight / 2, 0});
    capsule->SetIsTrigger(true);
    return capsule;
}

void BuildPlayer(GameObject& root) {
    root.SetTag(kPlayerTag);
    auto* capsule = root.AddComponent<engine::CharacterController>();
    capsule->SetRadius(kCapsuleRadius);
    capsule->SetHeight(kCapsuleHeight);
    capsule->SetCenter({0, kCapsuleHeight / 2, 0});
    auto* mover = root.AddComponent<PlayerMovement>();
    auto* equipment = root.AddComponent<CharactersEquipment>();
    // The countdown sits on a child object of its own, and the equipment holds a pointer to it.
    equipment->timeCondition =
        World().CreateGameObject("RideCountdown", &root.transform())->AddComponent<TimeCondition>();
    auto* skins = root.AddComponent<CharacterSkinController>();

    // Stays null when the skin blueprint can't be loaded; the player is still built, with a null
    // mainCharacter.
    GameObject* body = nullptr;
    if (const engine::Blueprint* skin = engine::BlueprintLibrary::Load(std::string("Skin/") + kDefaultSkin))
        body = World().Instantiate(*skin, &root.transform());
    skins->mainCharacter = body;

    GameObject* pack = World().CreateGameObject("Backpack", &root.transform());
    pack->transform().SetLocalPosition(kBackpackAt);
    auto* backpack = pack->AddComponent<SunvaleBackpack>();

    // This kPlayerTag belongs to CleanObjectiveDestination and is not the constant the root is
    // tagged with, so changing one leaves the other as it was.
    engine::CapsuleCollider* clean = TriggerCapsule(
        root, "CleanCapsule", CleanObjectiveDestination::kPlayerTag, GameDataController::PLAYER_CLEAN_RADIUS);
    engine::CapsuleCollider* collect = TriggerCapsule(
        root, "CollectCapsule", CurrencyCollectEffect::kMagnetTag, GameDataController::PLAYER_COLLECT_RADIUS);

    // The dust is optional: with no such effect in the library, vfxWalking is set to null.
    GameObject* dust = nullptr;
    if (const engine::Blueprint* effect = engine::BlueprintLibrary::Find("Effects/DustPuff")) {
        dust = World().Instantiate(*effect, &root.transform());
        dust->SetName("WalkingDust");
    }

    // Added after its parts, because the pointers below must already exist. The joystick is not
    // set here, since it belongs to the scene; Spawn fills it in.
    auto* player = root.AddComponent<MainCharactersStateManager>();
    player->playerMovement = mover;
    player->charactersEquipment = equipment;
    player->characterSkinController = skins;
    player->backpackController = backpack;
    player->cleanCollider = clean;
    player->collectCollider = collect;
    player->vfxWalking = dust;
}

}  // namespace

void PlayerTemplate::Register() {
    engine::BlueprintLibrary::Register(kPlayerTemplatePath, {"Player", BuildPlayer});
}

engine::VariableJoystick* PlayerTemplate::BuildStick(engine::Scene& scene) {
    GameObject* screen = World().CreateGameObject("StickCanvas", nullptr, &scene);
    screen->AddComponent<engine::Canvas>()->sortingOrder = kStickCanvasOrder;
    screen->AddComponent<engine::CanvasScaler>();
    // Taller than the default touch area of 820, as this canvas holds nothing but the stick.
    return AddStick(screen->transform(), 1100);
}

engine::VariableJoystick* PlayerTemplate::AddStick(engine::Transform& canvas, float areaHeight) {
    GameObject* area = engine::CreateUiObject("StickArea", &canvas);
    engine::RectTransform::Of(*area).Place({0.5f, 0}, {0, 0}, {1080, areaHeight});
    auto* areaImage = area->AddComponent<engine::Image>();
    // Alpha 0 hides the area, yet the image is still there to catch touches. The ring and knob
    // switch off raycastTarget so that a press on them reaches the area, which carries the stick.
    areaImage->color = engine::Color::Hex(0xFFFFFF, 0);
    auto* stick = area->AddComponent<engine::VariableJoystick>();
    GameObject* ring = engine::CreateUiObject("Ring", &area->transform());
    engine::RectTransform::Of(*ring).Place({0.5f, 0.5f}, {0, 0}, {300, 300});
    auto* ringImage = ring->AddComponent<engine::Image>();
    ringImage->sprite = ThemeSprites::Ring();
    ringImage->color = engine::Color::Hex(0xFFFFFF, 0.8f);
    ringImage->raycastTarget = false;
    // A child of the ring, so the knob travels along when the ring is moved to the finger.
    GameObject* knob = engine::CreateUiObject("Knob", &ring->transform());
    engine::RectTransform::Of(*knob).Place({0.5f, 0.5f}, {0, 0}, {130, 130});
    auto* knobImage = knob->AddComponent<engine::Image>();
    knobImage->sprite = ThemeSprites::Disc();
    knobImage->color = engine::Color::Hex(0xFFFFFF, 0.95f);
    knobImage->raycastTarget = false;
    stick->background = &engine::RectTransform::Of(*ring);
    stick->handle = &engine::RectTransform::Of(*knob);
    stick->joystickType = engine::VariableJoystick::JoystickType::Floating;
    return stick;
}

MainCharactersStateManager* PlayerTemplate::Spawn(engine::Scene& scene, const engine::Vec3& position,
                                                  engine::VariableJoystick* stick) {
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(kPlayerTemplatePath);
    // Without a blueprint nothing is created and the caller gets null, so check the result before
    // using it.
    if (!blueprint) return nullptr;
    GameObject* root = World().Instantiate(*blueprint, nullptr, &scene);
    root->transform().SetPosition(position);
    root->transform().SetEulerAngles({0, 180, 0});
    auto* player = root->GetComponent<MainCharactersStateManager>();
    // The manager is looked up on the root, where BuildPlayer puts it. The stick is stored as a
    // plain pointer and is not owned by this function.
    if (player) player->variableJoystick = stick;
    return player;
}

}  // namespace content
