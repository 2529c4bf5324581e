#include "content/cast/GuestRigging.h"

#include "content/cast/Rig.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "world/guests/Customer.h"
#include "world/guests/CustomerStateController.h"
#include "world/states/NPCAppear.h"
#include "world/states/NPCHappyState.h"
#include "world/states/NPCLayState.h"
#include "world/states/NPCMoveController.h"
#include "world/states/NPCState.h"

namespace content {
namespace {

constexpr float kRadius = 0.4f;
constexpr int kLyingLooks = 3;
constexpr float kHeight = 2;
// From the foot of the bed, where the guest stands, onto the mattress.
const engine::Vec3 kOntoMattress{0, 0.72f, -2.1f};

template <typename T>
T* StateChild(engine::GameObject& states, const char* name) {
    engine::GameObject* child = engine::World::Current()->CreateGameObject(name, &states.transform());
    return child->AddComponent<T>();
}

}  // namespace

void RigGuest(engine::GameObject& root) {
    root.SetTag("Customer");
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->SetRadius(kRadius);
    body->SetHeight(kHeight);
    body->SetCenter({0, kHeight / 2, 0});
    body->SetIsTrigger(true);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = kRadius;
    agent->height = kHeight;
    agent->acceleration = 20;
    auto* mover = root.AddComponent<NPCMoveController>();
    auto* guest = root.AddComponent<Customer>();
    guest->_moveController = mover;
    guest->specialRequestController = engine::BlueprintLibrary::Find("UI/SpecialRequest/Bubble");

    engine::GameObject* states = engine::World::Current()->CreateGameObject("States", &root.transform());
    StateChild<NPCStandingState>(*states, "Idle");
    StateChild<NPCWalkingState>(*states, "Move");
    StateChild<NPCRunState>(*states, "Run");
    auto* lay = StateChild<NPCLayState>(*states, "Lay");
    if (engine::Transform* model = root.transform().Find(Rig::Name(Joint::Model)))
        lay->rootModelPlace = &model->gameObject();
    lay->offset = kOntoMattress;
    // Its lying looks: new, woken and asking; the object's name is the guest's kind.
    for (int look = 0; look < kLyingLooks; ++look)
        lay->monsterLevels.push_back(
            engine::BlueprintLibrary::Find("CustomerLooks/" + root.name() + "/" + std::to_string(look)));
    StateChild<NPCAppear>(*states, "Appear");
    StateChild<NPCWavingState>(*states, "Waving");
    StateChild<NPCHappyState>(*states, "Happy");
    StateChild<NPCSaluteState>(*states, "Salute");
    // Last: its Init on waking collects the states above.
    root.AddComponent<CustomerStateController>();
}

}  // namespace content
