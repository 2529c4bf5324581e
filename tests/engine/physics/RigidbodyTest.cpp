/*
 * Runs rigid bodies through whole physics steps and checks where they end up: explosions, force
 * modes, constraints, kinematic pushing, and joints that hold or break. Tests build bodies with
 * the fixture's Make, apply a force or move, then call Steps, since the effect shows up in
 * velocity and position after a step. BuildRagdoll assembles five jointed capsules for the
 * settling test. Step counts matter: at 0.02 s a step, 150 steps give bodies 3 s to come to rest.
 */
#include "PhysicsTestKit.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"

using namespace engine;
using namespace engine::testing;

namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, ExplosionThrowsBodiesInRangeOutAndUpAndLeavesTheRestAsleep) {
    Floor();
    std::vector<GameObject*> near;
    // Six boxes 60 degrees apart on a circle of radius 2, well inside the blast radius of 5. The
    // far box at x = 9 lies outside it.
    for (int i = 0; i < 6; ++i) {
        const float angle = i * 3.14159f / 3;
        near.push_back(
            Make("near", Kind::Dynamic, {2 * std::cos(angle), 0.5f, 2 * std::sin(angle)}, Vec3(0.5f), true));
    }
    GameObject* far = Make("far", Kind::Dynamic, {9, 0.5f, 0}, Vec3(0.5f), true);
    Steps(150);
    // The far box must be asleep before the blast; otherwise the later sleep and position checks
    // would prove nothing about the explosion.
    ASSERT_TRUE(far->GetComponent<Rigidbody>()->IsSleeping());
    const Vec3 farBefore = far->transform().position();

    constexpr float kRadius = 5, kForce = 300;
    // The overlap also returns the floor, which has no body, so the null check skips it. The loop
    // runs per collider: a body with two colliders in range would be pushed twice, but these boxes
    // have one.
    for (Collider* collider : Physics::OverlapSphere({0, 0, 0}, kRadius))
        if (Rigidbody* body = collider->attachedRigidbody())
            body->AddExplosionForce(kForce, {0, 0, 0}, kRadius, 1);
    Steps(5);
    for (GameObject* object : near) {
        const Vec3 p = object->transform().position();
        // The boxes started 2 from the centre, so anything past 2.05 has moved outwards. The
        // velocity check below comes after five steps of gravity, about 0.1 s, which has already
        // taken roughly 1 m/s off the upward speed.
        EXPECT_GT(glm::length(Vec2(p.x, p.z)), 2.05f);
        EXPECT_GT(object->GetComponent<Rigidbody>()->velocity().y, 0.5f);
    }
    EXPECT_TRUE(far->GetComponent<Rigidbody>()->IsSleeping());
    // Exact equality is fair here because a sleeping body is not moved at all.
    EXPECT_EQ(far->transform().position(), farBefore);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByMassAsNamed) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // for 4 units of push on a 2 kg body over one 0.02 s step
    };
    // Force uses time and mass: 4 * 0.02 / 2 = 0.04. Acceleration drops the mass: 0.08. Impulse
    // drops the time: 4 / 2 = 2. VelocityChange drops both: 4.
    const Case cases[] = {{ForceMode::Force, 4 * 0.02f / 2},
                          {ForceMode::Acceleration, 4 * 0.02f},
                          {ForceMode::Impulse, 4.0f / 2},
                          {ForceMode::VelocityChange, 4}};
    for (const Case& c : cases) {
        GameObject* object = Make("box", Kind::Dynamic, {0, 0, 0});
        auto* body = object->GetComponent<Rigidbody>();
        body->SetMass(2);
        body->AddForce({4, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // The next case puts its box at the same spot, so this one is removed and a step run
        // first; two overlapping boxes would push each other and spoil the measured speed.
        world.Destroy(object);
        Steps(1);
    }
}

TEST_F(RigidbodyTest, ConstraintsGravityAndKinematicMoves) {
    Floor();
    GameObject* frozen = Make("frozen", Kind::Dynamic, {0, 3, 0}, Vec3(1), true);
    // Gravity is on for this box, so holding y = 3 is the work of the constraint. The floating box
    // holds its height because its gravity is off.
    frozen->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionY);
    GameObject* floating = Make("floating", Kind::Dynamic, {3, 3, 0});
    GameObject* pusher = Make("pusher", Kind::Kinematic, {-3, 0.5f, 0});
    GameObject* crate = Make("crate", Kind::Dynamic, {-1.5f, 0.5f, 0}, Vec3(1), true);
    Steps(10);
    // Fifty moves of 0.05 carry the pusher 2.5, from -3 to -0.5. Its front face starts 0.5 short
    // of the crate, so contact comes after about ten moves, and it ends at x = 0, leaving the
    // crate's centre near 0.5. Each move starts from the body's current position, so a step must
    // follow before the next one.
    for (int i = 0; i < 50; ++i) {
        auto* body = pusher->GetComponent<Rigidbody>();
        body->MovePosition(body->position() + Vec3(0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(frozen->transform().position().y, 3, 1e-4f);
    EXPECT_NEAR(floating->transform().position().y, 3, 1e-4f);
    EXPECT_NEAR(pusher->transform().position().x, -0.5f, 1e-3f);
    EXPECT_GT(crate->transform().position().x, 0.4f) << "the kinematic body shoved it along";
}

// A limp figure of five capsules: hips, chest and head in a column, two arms at the chest.
struct Ragdoll {
    std::vector<GameObject*> bones;
    std::vector<Joint*> joints;
};

Ragdoll BuildRagdoll(World& world, const Vec3& at) {
    Ragdoll doll;
    GameObject* root = world.CreateGameObject("ragdoll");
    root->transform().SetPosition(at);
    // The first bone made hangs under the root and later ones under that first bone, so the hips
    // have to be built first. Positions are given as at + local whatever the parent.
    auto bone = [&](const char* name, const Vec3& local, float radius, float height, int direction) {
        GameObject* object = world.CreateGameObject(
            name, doll.bones.empty() ? &root->transform() : &doll.bones.front()->transform());
        object->transform().SetPosition(at + local);
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetRadius(radius);
        capsule->SetHeight(height);
        capsule->SetDirection(direction);
        object->AddComponent<Rigidbody>()->SetMass(2);
        doll.bones.push_back(object);
        return object;
    };
    GameObject* hips = bone("hips", {0, 0, 0}, 0.2f, 0.6f, 0);
    GameObject* chest = bone("chest", {0, 0.5f, 0}, 0.2f, 0.6f, 0);
    GameObject* head = bone("head", {0, 0.95f, 0}, 0.15f, 0.3f, 1);
    GameObject* left = bone("left arm", {-0.6f, 0.5f, 0}, 0.08f, 0.5f, 0);
    GameObject* right = bone("right arm", {0.6f, 0.5f, 0}, 0.08f, 0.5f, 0);
    // The joint sits on the outer bone and connects to the inner one, and its anchor is in the
    // outer bone's local space. The spine's anchor, for example, is at 0.5 - 0.25 = 0.25, halfway
    // between hips and chest.
    auto join = [&](Joint* joint, GameObject* to, const Vec3& anchor) {
        joint->SetConnectedBody(to->GetComponent<Rigidbody>());
        joint->SetAnchor(anchor);
        doll.joints.push_back(joint);
    };
    auto* spine = chest->AddComponent<CharacterJoint>();
    spine->SetAxis({0, 1, 0});
    spine->SetSecondaryAxis({1, 0, 0});
    join(spine, hips, {0, -0.25f, 0});
    auto* neck = head->AddComponent<CharacterJoint>();
    neck->SetAxis({0, 1, 0});
    neck->SetSecondaryAxis({1, 0, 0});
    join(neck, chest, {0, -0.2f, 0});
    auto* leftShoulder = left->AddComponent<HingeJoint>();
    leftShoulder->SetAxis({0, 0, 1});
    leftShoulder->SetLimits(-80, 80);
    join(leftShoulder, chest, {0.3f, 0, 0});
    // The right arm is fixed rigidly while the left one swings on a limited hinge, so one figure
    // exercises three kinds of joint.
    join(right->AddComponent<FixedJoint>(), chest, {-0.3f, 0, 0});
    return doll;
}

TEST_F(RigidbodyTest, RagdollFallsSettlesAndSleepsInOnePiece) {
    Floor();
    Ragdoll doll = BuildRagdoll(world, {0, 2, 0});
    for (Joint* joint : doll.joints) EXPECT_TRUE(joint->isConnected());
    // Where each joint's anchor sits on the body it is connected to.
    std::vector<Vec3> anchorsOnConnected;
    // Recorded before the first step, while the figure is still as built. The end of the test maps
    // these points back to world space and measures how far each joint has been pulled apart.
    for (Joint* joint : doll.joints)
        anchorsOnConnected.push_back(joint->connectedBody()->transform().InverseTransformPoint(
            joint->transform().TransformPoint(joint->anchor())));
    // A twist about z tips the upright column over, so that it does not simply land standing.
    doll.bones[0]->GetComponent<Rigidbody>()->AddTorque({0, 0, 5}, ForceMode::Impulse);
    Steps(600);
    for (GameObject* bone : doll.bones) {
        SCOPED_TRACE(bone->name());
        EXPECT_TRUE(bone->GetComponent<Rigidbody>()->IsSleeping());
        EXPECT_GT(bone->transform().position().y, 0.0f);
        // Standing on the floor, the hips would rest at about 0.2 and the head at 1.15, so a limit
        // of 0.6 rules out an upright figure. The lower bound catches a bone that sank through the
        // floor.
        EXPECT_LT(bone->transform().position().y, 0.6f) << "it fell over";
    }
    for (size_t i = 0; i < doll.joints.size(); ++i) {
        Joint* joint = doll.joints[i];
        const Vec3 here = joint->transform().TransformPoint(joint->anchor());
        const Vec3 there = joint->connectedBody()->transform().TransformPoint(anchorsOnConnected[i]);
        EXPECT_LT(glm::length(here - there), 0.05f) << joint->name();
    }
}

TEST_F(RigidbodyTest, AJointThatIsPulledTooHardBreaksAndGoes) {
    GameObject* anchor = Make("anchor", Kind::Kinematic, {0, 5, 0});
    GameObject* weight = Make("weight", Kind::Dynamic, {0, 3.5f, 0}, Vec3(1), true);
    auto* joint = weight->AddComponent<FixedJoint>();
    joint->SetConnectedBody(anchor->GetComponent<Rigidbody>());
    joint->SetBreakForce(200);
    // The joint is destroyed when it breaks, which the raw pointer cannot show; the Ref tests
    // false once it has gone.
    Ref<Joint> ref(joint);
    Steps(20);
    ASSERT_TRUE(ref) << "gravity alone pulls 9.81 N";
    EXPECT_NEAR(weight->transform().position().y, 3.5f, 0.05f);
    // A pull of 5000 is 25 times the break force of 200, so the outcome does not hang on a fine
    // threshold.
    weight->GetComponent<Rigidbody>()->AddForce({0, -5000, 0});
    Steps(20);
    EXPECT_FALSE(ref);
    EXPECT_LT(weight->transform().position().y, 3.0f);
}

}  // namespace
