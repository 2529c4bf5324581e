#include "content/cast/GuestRigging.h"

#include <string>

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
constexpr float kAcceleration = 20;
// From the foot of the bed, where the guest stands, onto the mattress.
const engine::Vec3 kOntoMattress{0, 0.72f, -2.1f};

template <typename T>
T* StateChild(engine::GameObject& states, const char* name) {
    engine::GameObject* child = engine::World::Current()->CreateGameObject(name, &states.transform());
    return child->AddComponent<T>();
}

// The left hand under the guest's root, joint by joint down the rig.
const std::string kLeftHandPath = [] {
    std::string path;
    for (Joint joint :
         {Joint::Model, Joint::Look, Joint::Pose, Joint::Hips, Joint::Body, Joint::ArmL, Joint::HandL})
        path += (path.empty() ? "" : "/") + std::string(Rig::Name(joint));
    return path;
}();

constexpr float kCarRadius = 1.0f;  // half the width, with room to spare
constexpr float kCarHeight = 1.6f;
constexpr float kCarAcceleration = 14;
constexpr float kCarTurnDegrees = 240;  // a second: cars turn wider than walkers

// The agent, the mover and the Customer that drives them, and the States child with the
// two states every walker has.
Customer& Walker(engine::GameObject& root, float radius, float height, float acceleration,
                 engine::GameObject*& states) {
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = radius;
    agent->height = height;
    agent->acceleration = acceleration;
    auto* mover = root.AddComponent<NPCMoveController>();
    auto* walker = root.AddComponent<Customer>();
    walker->_moveController = mover;
    states = engine::World::Current()->CreateGameObject("States", &root.transform());
    StateChild<NPCStandingState>(*states, "Idle");
    StateChild<NPCWalkingState>(*states, "Move");
    return *walker;
}

}  // namespace

void RigCar(engine::GameObject& root) {
    root.SetTag("Car");
    engine::GameObject* states = nullptr;
    Walker(root, kCarRadius, kCarHeight, kCarAcceleration, states);
    root.GetComponent<engine::NavMeshAgent>()->angularSpeed = kCarTurnDegrees;
    root.AddComponent<CustomerStateController>();
}

void RigGuest(engine::GameObject& root) {
    root.SetTag("Customer");
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->SetRadius(kRadius);
    body->SetHeight(kHeight);
    body->SetCenter({0, kHeight / 2, 0});
    body->SetIsTrigger(true);
    engine::GameObject* states = nullptr;
    Customer& guest = Walker(root, kRadius, kHeight, kAcceleration, states);
    guest.leftHandPath = kLeftHandPath;
    guest.specialRequestController = engine::BlueprintLibrary::Find("UI/SpecialRequest/Bubble");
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
