/*
 * Registers a VIP guest template and supplies two builders for plan rows, one for a room and one
 * for a landing marker. Building the guest runs the star guest's blueprint first and then RigVip,
 * which looks for the model that blueprint made and adds collider, movement, states, effects and
 * sound. The state controller goes on last because it gathers the state children. The landing row
 * leaves a marker component in the scene, and FindVipLanding later searches for that type to read
 * its position.
 */
#include "content/boosters/VipContent.h"

#include "content/cast/Rig.h"
#include "content/effects/Effects.h"
#include "content/props/PropKit.h"
#include "content/scenes/InnLayout.h"
#include "core/ui/ZKParticleController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "world/guests/VIPCustomer.h"
#include "world/states/NPCMoveController.h"
#include "world/states/NPCState.h"
#include "world/states/NPCVIPStates.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr const char* kStarGuest = "Customers/VIP";
constexpr const char* kSuite = "Props/Rooms/VipRoom";
constexpr float kRadius = 0.4f;
constexpr float kHeight = 2;
constexpr float kAcceleration = 20;
constexpr float kWalkSpeed = 3.2f;  // a stroll: the bills need time to fall
// From the foot of the bed onto the mattress, as for every guest.
constexpr Vec3 kOntoMattress{0, 0.72f, -2.1f};
constexpr Vec3 kJetAt{0, 1.05f, -0.45f};  // the nozzles of the jet pack, on the model

// Marks the plan's landing point, which is looked for while the scene is still being built.
class VipLandingPoint : public engine::Component {};

template <typename T>
T* StateChild(GameObject& states, const char* name) {
    return engine::World::Current()->CreateGameObject(name, &states.transform())->AddComponent<T>();
}

// Adds the effect under `parent`, lists its particle systems in a controller and switches their
// objects off, so nothing of it shows until something turns them on again.
ZKParticleController* EffectGroup(GameObject& parent, const char* effect, const Vec3& at) {
    GameObject& made = AddEffect(parent, effect, {.position = at});
    auto* group = made.AddComponent<ZKParticleController>();
    for (engine::ParticleSystem* system : made.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        group->ParticleSystems().emplace_back(system);
        system->gameObject().SetActive(false);
    }
    return group;
}

void RigVip(GameObject& root) {
    root.SetTag(VIPCustomer::kTag);
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->SetRadius(kRadius);
    body->SetHeight(kHeight);
    // Half the height as centre puts the capsule's foot at the root's origin: 2 / 2 = 1, so it
    // spans 0 to 2.
    body->SetCenter({0, kHeight / 2, 0});
    body->SetIsTrigger(true);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = kRadius;
    agent->height = kHeight;
    agent->acceleration = kAcceleration;
    agent->speed = kWalkSpeed;
    auto* mover = root.AddComponent<NPCMoveController>();
    mover->speedMove = kWalkSpeed;
    auto* vip = root.AddComponent<VIPCustomer>();
    vip->_moveController = mover;

    // Stays null when the rig has no model child. The jet effect then hangs from the root, while
    // vipModel and the lay state receive null.
    GameObject* model = nullptr;
    if (engine::Transform* found = root.transform().Find(Rig::Name(Joint::Model)))
        model = &found->gameObject();
    vip->vipModel = model;
    GameObject& states = Child(root, "States");
    StateChild<NPCStandingState>(states, "Idle");
    StateChild<NPCWalkingState>(states, "Move");
    StateChild<NPCRunState>(states, "Run");
    StateChild<NPCVIPWalkingState>(states, "VIPMove");
    auto* lay = StateChild<NPCVIPLayState>(states, "Lay");
    // Both throw onto the stack of the room the VIP is given.
    lay->model = model;
    lay->offset = kOntoMattress;

    vip->jetParticles = EffectGroup(model ? *model : root, "JetFlame", kJetAt);
    vip->heroLandingParticles = EffectGroup(root, "DustPuff", {0, 0.2f, 0});
    auto* sound = root.AddComponent<engine::AudioSource>();
    sound->clip = engine::Resources::TryLoad<engine::AudioClip>("Sounds/ID_26");
    vip->landingSound = sound;
    // Last: its Init on waking collects the states above.
    root.AddComponent<VIPCustomerStateController>();
}

void BuildVipGuest(GameObject& root) {
    // Looked up when a guest is built, not at registration. Without the star blueprint the guest
    // is still rigged, just without its look.
    if (const engine::Blueprint* star = engine::BlueprintLibrary::Find(kStarGuest)) star->build(root);
    RigVip(root);
}

}  // namespace

void RegisterVipContent() {
    engine::BlueprintLibrary::Register(kVipGuestTemplate, {"VIP", BuildVipGuest});
}

void RegisterVipRows() {
    // The suite stands with its area's rooms: under the area's contents, shown once it opens.
    InnLayout::SetBuilder("VipRoom", [](GameObject& parent, const LayoutRow& row) {
        const engine::Blueprint* suite = engine::BlueprintLibrary::Load(kSuite);
        // A row whose suite blueprint can't be loaded builds nothing.
        if (!suite) return;
        // For an area named "Yard" this looks for "Yard_Contents"; without such a child the suite
        // hangs directly from the parent.
        engine::Transform* contents = parent.transform().Find(row.area + "_Contents");
        GameObject* made =
            engine::World::Current()->Instantiate(*suite, contents ? contents : &parent.transform());
        made->SetName(row.id);
        made->transform().SetPosition(row.at);
        made->transform().SetEulerAngles({0, row.turn, 0});
    });
    InnLayout::SetBuilder("VipLanding", [](GameObject& parent, const LayoutRow& row) {
        GameObject* point = engine::World::Current()->CreateGameObject(row.id, &parent.transform());
        point->transform().SetPosition(row.at);
        point->AddComponent<VipLandingPoint>();
    });
}

std::optional<Vec3> FindVipLanding() {
    // With no marker in the scene the caller gets an empty optional, so a plan without a landing
    // can be told from one that puts it at the origin.
    if (auto* point = engine::World::Current()->FindObjectOfType<VipLandingPoint>(true))
        return point->transform().position();
    return std::nullopt;
}

}  // namespace content
