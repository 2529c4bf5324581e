/*
 * Assembles zombies and soldier enemies from a cast model, a ragdoll, a navigation walker, state
 * objects and their controllers. The model is built first, because the ragdoll and the soldier's
 * gun find their joints by path inside it. Walker then adds the movement and the States child, the
 * builder hangs its own states there, and Finish closes with the components that work on the
 * result. The cast tables drive both the list of template paths and the registration, so an added
 * row appears in both.
 */
#include "content/zombies/ZombieCast.h"

#include "content/cast/CastModels.h"
#include "content/cast/Rig.h"
#include "content/cast/SpeciesBook.h"
#include "content/props/PropKit.h"
#include "content/zombies/Weapons.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "sidegames/zombies/GunController.h"
#include "sidegames/zombies/SoldierEnemy.h"
#include "sidegames/zombies/TargetManager.h"
#include "sidegames/zombies/ZombieRagdollController.h"
#include "sidegames/zombies/ZombieStateController.h"
#include "sidegames/zombies/ZombieStates.h"
#include "world/states/NPCMoveController.h"
#include "world/states/NPCState.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

// One size for the whole cast: unlike the ragdoll's shapes, the agent's radius and height do not
// follow the model's scale.
constexpr float kAgentRadius = 0.4f;
constexpr float kAgentHeight = 2;
constexpr float kAcceleration = 12;
const char* const kZombieTag = "Zombie";
// Must match the id of the puff's row in ZombieEffects.cpp with "Effects/" before it.
const char* const kDiePuff = "Effects/ZombiePuff";

// Kilograms of each part of a ragdoll.
constexpr float kTorsoMass = 8;
// With two arms and two legs a full ragdoll weighs 8 + 3 + 2 x 1.5 + 2 x 2.5 = 19 kg.
constexpr float kHeadMass = 3;
constexpr float kArmMass = 1.5f;
constexpr float kLegMass = 2.5f;
// Degrees a limb may twist about itself and swing away from its rest.
constexpr float kLimbTwist = 25;
constexpr float kLimbSwing = 70;
// The head swings half as far as a limb but shares the limb's twist limit.
constexpr float kNeckSwing = 35;

// Creates a named child under `states` in the current world, which must exist, and returns its new
// T so that the caller can fill in the fields.
template <typename T>
T* StateChild(GameObject& states, const char* name) {
    return engine::World::Current()->CreateGameObject(name, &states.transform())->AddComponent<T>();
}

// Looks a joint up by its path below the root's Model child. The result is null when the model has
// no such joint, and callers then leave that part out.
GameObject* JointObject(GameObject& root, Joint joint) {
    engine::Transform* found =
        root.transform().Find(std::string(Rig::Name(Joint::Model)) + "/" + Rig::Path(joint));
    return found ? &found->gameObject() : nullptr;
}

// The body starts kinematic: physics does not move it and it follows its joint. Mass and both
// drags take effect once the kinematic flag is cleared.
engine::Rigidbody* Part(GameObject& part, float mass) {
    auto* body = part.AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetIsKinematic(true);
    body->SetDrag(0.3f);
    body->SetAngularDrag(2);
    return body;
}

// Turns one limb into a single capsule jointed to the torso. `tip` is the offset from the limb's
// joint to its hand or foot. A missing part or torso skips the limb.
void Limb(GameObject* part, engine::Rigidbody* torso, float radius, const Vec3& tip, float mass,
          float swing) {
    if (!part || !torso) return;
    const float length = glm::length(tip);
    auto* shape = part->AddComponent<engine::CapsuleCollider>();
    shape->SetRadius(radius);
    // Height counts both round caps: a limb 0.5 long with radius 0.1 gets 0.7. At length 0 it
    // shrinks to a ball, 0.2 high.
    shape->SetHeight(std::max(length + 2 * radius, 2 * radius));
    shape->SetCenter(tip * 0.5f);
    Part(*part, mass);
    auto* joint = part->AddComponent<engine::CharacterJoint>();
    joint->SetConnectedBody(torso);
    // The twist axis runs along the limb, so the twist limit governs turning about itself and the
    // swing limits govern bending away. A zero tip has no direction, and the fallback of straight
    // down avoids dividing by zero.
    joint->SetAxis(length > 0 ? tip / length : Vec3(0, -1, 0));
    joint->SetSecondaryAxis({1, 0, 0});
    joint->SetLimits(kLimbTwist, swing, swing);
}

// Bodies on the torso, head, arms and legs, sized from the model's proportions.
void Ragdoll(GameObject& root, const RigLayout& layout) {
    const Proportions& p = layout.proportions;
    const float s = p.scale;
    GameObject* body = JointObject(root, Joint::Body);
    // The other parts are jointed to the torso, so without it no ragdoll is made at all.
    if (!body) return;
    auto* box = body->AddComponent<engine::BoxCollider>();
    box->SetSize(Vec3(p.torsoWidth, p.torsoHeight, p.torsoDepth) * s);
    // The box stands on the joint, so its centre is raised by half its height: at torsoHeight 0.6
    // and scale 1.2 it is 0.72 high with its centre at 0.36.
    box->SetCenter({0, p.torsoHeight * 0.5f * s, 0});
    engine::Rigidbody* torso = Part(*body, kTorsoMass);
    if (GameObject* head = JointObject(root, Joint::Head)) {
        auto* ball = head->AddComponent<engine::SphereCollider>();
        ball->SetRadius(p.headRadius * s);
        // Centred at nine tenths of the radius, the ball dips slightly below the neck joint:
        // radius 0.3 gives a centre at 0.27 and a lowest point at -0.03.
        ball->SetCenter({0, p.headRadius * 0.9f * s, 0});
        Part(*head, kHeadMass);
        auto* neck = head->AddComponent<engine::CharacterJoint>();
        neck->SetConnectedBody(torso);
        neck->SetAxis({0, 1, 0});
        neck->SetSecondaryAxis({1, 0, 0});
        neck->SetLimits(kLimbTwist, kNeckSwing, kNeckSwing);
    }
    for (Joint arm : {Joint::ArmL, Joint::ArmR})
        Limb(JointObject(root, arm), torso, p.armRadius * s, layout.at(Joint::HandL), kArmMass, kLimbSwing);
    for (Joint leg : {Joint::LegL, Joint::LegR})
        Limb(JointObject(root, leg), torso, p.legRadius * s, layout.at(Joint::FootL), kLegMass, kLimbSwing);
}

// The walker's parts that every zombie and soldier shares; returns the States child.
GameObject& Walker(GameObject& root) {
    // Soldiers get this tag too, so code that looks for it finds both kinds.
    root.SetTag(kZombieTag);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = kAgentRadius;
    agent->height = kAgentHeight;
    agent->acceleration = kAcceleration;
    agent->avoidancePriority = 70;  // zombies give way
    root.AddComponent<NPCMoveController>()->isAutoChangeState = true;
    GameObject& states = *engine::World::Current()->CreateGameObject("States", &root.transform());
    StateChild<NPCStandingState>(states, "Idle");
    StateChild<NPCWalkingState>(states, "Move");
    return states;
}

// Call it once the states are in place. The ragdoll controller does not exist before this call.
void Finish(GameObject& root) {
    root.AddComponent<ZombieRagdollController>();
    root.AddComponent<ZKTarget>();
    // Last: its Init on waking collects the states above.
    root.AddComponent<ZombieStateController>();
}

// Runs the cast template's builder on this same root, which puts Model directly beneath it, where
// JointObject looks. An unknown path leaves the root without a model.
void BuildModel(GameObject& root, const std::string& castPath) {
    if (const engine::Blueprint* model = engine::BlueprintLibrary::Load(castPath)) model->build(root);
}

// `id` must be a character that CastModels knows, because its layout is read straight from the
// lookup.
void BuildZombie(GameObject& root, const std::string& id) {
    BuildModel(root, "Zombies/" + id);
    Ragdoll(root, CastModels::Character(id)->layout);
    GameObject& states = Walker(root);
    StateChild<NPCDieState>(states, "Die")->dieParticleController = engine::BlueprintLibrary::Load(kDiePuff);
    root.AddComponent<Zombie>();
    Finish(root);
}

void BuildSoldier(GameObject& root, const std::string& id, const char* bullet) {
    BuildModel(root, "Soldiers/" + id);
    Ragdoll(root, CastModels::Character(id)->layout);
    GameObject& states = Walker(root);
    // Built in a lambda run on the spot, so a model without a right hand yields a null gun. The
    // Fire state is still created and then holds null.
    auto* gun = [&]() -> AutoGunController* {
        GameObject* hand = JointObject(root, Joint::HandR);
        if (!hand) return nullptr;
        // As a child of the hand, the gun and its muzzle follow the arm's movement.
        GameObject& holder = Child(*hand, "Gun", {.position = {0, -0.05f, 0.1f}});
        Model(holder, "Weapons/SoldierGun", [](MeshBuilder& b) {
            b.Add(RoundedBox{.size = {0.12f, 0.16f, 0.55f}, .radius = 0.03f}, Paint::Ink,
                  {.position = {0, 0, 0.15f}});
        });
        auto* automatic = holder.AddComponent<AutoGunController>();
        GameObject& muzzle = Child(holder, "Muzzle", {.position = {0, 0, 0.5f}});
        automatic->positions.push_back({&muzzle.transform(), engine::BlueprintLibrary::Load(bullet)});
        return automatic;
    }();
    StateChild<NPCFire>(states, "Fire")->gunController = gun;
    auto* die = StateChild<NPCSoldierEnemyDieState>(states, "Die");
    die->dieParticleController = engine::BlueprintLibrary::Load(kDiePuff);
    root.AddComponent<SoldierEnemy>();
    Finish(root);
    // Linked here because the die state has to exist before Finish, while the controller it needs
    // is added by Finish.
    die->_zombieRagdollController = root.GetComponent<ZombieRagdollController>();
}

}  // namespace

// Builds each path from the same prefix and id as RegisterZombieCast, so the paths match the
// registered ones.
std::vector<std::string> ZombieAgentTemplates() {
    std::vector<std::string> paths;
    for (const Species& zombie : SpeciesBook::Zombies())
        paths.push_back(std::string(kZombieAgentPrefix) + zombie.id);
    return paths;
}

std::vector<std::string> SoldierAgentTemplates() {
    std::vector<std::string> paths;
    for (const Species& soldier : SpeciesBook::Soldiers())
        paths.push_back(std::string(kSoldierAgentPrefix) + soldier.id);
    return paths;
}

void RegisterZombieCast() {
    RegisterWeapons();
    // The id is captured by value because the builder outlives this pass of the loop.
    for (const Species& zombie : SpeciesBook::Zombies()) {
        engine::BlueprintLibrary::Register(
            std::string(kZombieAgentPrefix) + zombie.id,
            {zombie.id, [id = zombie.id](GameObject& root) { BuildZombie(root, id); }});
    }
    // The match is a case-sensitive search anywhere in the kind: "flamer" would get fire, "Flame"
    // would get rounds. The path is a constant literal, so the builder can keep the bare pointer.
    for (const Species& soldier : SpeciesBook::Soldiers()) {
        // The flame soldier's gun throws fire; the others shoot rounds.
        const char* bullet =
            soldier.kind.find("flame") != std::string::npos ? kFlameBulletTemplate : kBulletTemplate;
        engine::BlueprintLibrary::Register(
            std::string(kSoldierAgentPrefix) + soldier.id,
            {soldier.id, [id = soldier.id, bullet](GameObject& root) { BuildSoldier(root, id, bullet); }});
    }
}

}  // namespace content
