/*
 * Builds a small garden scene in code, with sun, lawn, trees, a furnished room, a sleeping guest
 * and a camera, and registers that builder under the scene's name. The table loader is created
 * first because the guest's template needs its data further down. Templates, named transforms and
 * the guest's animation component are checked before use, so a missing one just leaves its piece
 * out of the scene.
 */
#include "content/showcase/RoomShowcase.h"

#include "core/ui/EnumObjectAnimation.h"
#include "world/states/ObjectState.h"

#include "content/props/GuestRoom.h"
#include "content/props/InteriorLook.h"
#include "core/data/DataConfigLoader.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

void BuildRoomShowcase(engine::Scene& scene) {
    engine::World& world = *engine::World::Current();
    // The guest's template reads its character row from the tables.
    world.CreateGameObject("Holders", nullptr, &scene)->AddComponent<DataConfigLoader>();
    GameObject* sun = world.CreateGameObject("Sun", nullptr, &scene);
    sun->transform().SetEulerAngles({52, -35, 0});
    sun->AddComponent<engine::Light>();

    if (const engine::Blueprint* lawn = engine::BlueprintLibrary::Load("Props/Outdoors/Lawn"))
        world.Instantiate(*lawn, Vec3(0, -0.08f, 0), engine::Quat(1, 0, 0, 0))
            ->transform()
            .SetLocalScale(Vec3(6, 1, 6));
    const Vec3 trees[] = {{-6.5f, 0, 4}, {6.5f, 0, 5}, {-7, 0, -3}, {7, 0, -2}, {0, 0, 8}};
    for (const Vec3& at : trees)
        if (const engine::Blueprint* tree = engine::BlueprintLibrary::Load("Props/Outdoors/TreeRound"))
            world.Instantiate(*tree, nullptr, &scene)->transform().SetPosition(at);
    GameObject* room = world.CreateGameObject("GuestRoom", nullptr, &scene);
    BuildGuestRoom(*room, {.look = &InteriorLooks::Of(3, 0), .skinLevel = 3});

    // The guest lies where the bed says, asleep.
    if (const engine::Blueprint* guest = engine::BlueprintLibrary::Load("Customers/Customer_2")) {
        GameObject* sleeper = world.Instantiate(*guest, nullptr, &scene);
        // The guest is not parented to the room. It copies the lie point's world position and
        // rotation once, so moving the room afterwards would leave the guest behind.
        if (engine::Transform* lie = room->transform().Find("BedSpot/LiePoint")) {
            sleeper->transform().SetPosition(lie->position());
            sleeper->transform().SetRotation(lie->rotation());
        }
        if (auto* animation = sleeper->GetComponent<EnumObjectAnimation>())
            animation->ChangeAnimation(ObjectState::Lay, true, true);
    }
    if (engine::Transform* zs = room->transform().Find("Effects/Sleep")) zs->gameObject().SetActive(true);

    GameObject* eye = world.CreateGameObject("Main Camera", nullptr, &scene);
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 12.5f, -8.5f});
    // The eye is 12.5 up and 9.3 back from this target, so the view tilts down by about 53
    // degrees.
    eye->transform().LookAt({0, 0, 0.8f});
    eye->AddComponent<engine::Camera>()->fieldOfView = 40;
}

}  // namespace

void RegisterRoomShowcaseScene() {
    engine::SceneManager::Register(kRoomShowcaseScene, BuildRoomShowcase);
}

}  // namespace content
