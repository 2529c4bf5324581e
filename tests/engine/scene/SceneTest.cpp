/*
 * Steps a World frame by frame and checks the order in which components are woken, enabled,
 * started, ticked and destroyed, together with references, lookup by type, transforms and scene
 * loading. Recorder components append their callbacks to one shared list, which the tests compare
 * with an expected sequence. Tests that destroy objects or load scenes run a frame before checking
 * the result, because such requests are carried out by the frame and not by the call.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"

using namespace engine;

namespace {

// One list for all objects, so its order is the order across the whole world. Being global it
// outlasts each fixture, which is why SetUp empties it.
std::vector<std::string> calls;

// The order is a constructor argument, so one type can stand for components with different
// execution orders. Lower numbers run first: -3 comes before -1.
struct Recorder : Component {
    explicit Recorder(std::string label, int order = 0) : label(std::move(label)), order(order) {}
    int ExecutionOrder() const override { return order; }
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
    std::string label;
    int order;
};

struct Counter : Component {
    void Update() override { ++updates; }
    int updates = 0;
};

struct Quiet : Component {};

// Polymorphic but not a Component, so a query for it checks lookup by interface and not by
// component base class.
struct Marker {
    virtual ~Marker() = default;
};
struct Marked : Component, Marker {};
struct MarkedChild : Marked {};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    }
    World world;
};

TEST_F(SceneTest, RefTestsFalseAndThrowsOnceTargetIsDestroyed) {
    GameObject* object = world.CreateGameObject("thing");
    Ref<GameObject> ref(object);
    // The counter is not destroyed by name; its reference has to die along with the object that
    // owns it.
    Ref<Counter> counter(object->AddComponent<Counter>());
    world.Destroy(object);
    EXPECT_TRUE(ref) << "destruction takes effect at the end of the frame";
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(counter);
    // Get hands back null for a dead target, while the arrow operator throws.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW((void)ref->name(), DeadReference);
    EXPECT_THROW((void)counter->updates, DeadReference);
}

TEST_F(SceneTest, WakeRunsInExecutionOrderThenEnableThenStartBeforeFirstFrame) {
    // Components are added in an order that differs from their execution order, and the child's
    // run before the root's. The order therefore holds over the whole tree, not object by object.
    Blueprint blueprint{"root", [](GameObject& root) {
                            root.AddComponent<Recorder>("ordinary", 0);
                            root.AddComponent<Recorder>("attendant", 100);
                            GameObject* child =
                                World::Current()->CreateGameObject("child", &root.transform());
                            child->AddComponent<Recorder>("config", -3);
                            child->AddComponent<Recorder>("area", -1);
                        }};
    world.Instantiate(blueprint);
    const std::vector<std::string> woken{"config.Awake",      "area.Awake",        "ordinary.Awake",
                                         "attendant.Awake",   "config.OnEnable",   "area.OnEnable",
                                         "ordinary.OnEnable", "attendant.OnEnable"};
    // No frame has run yet: Awake and OnEnable happen inside Instantiate, with every Awake before
    // the first OnEnable.
    EXPECT_EQ(calls, woken);
    Frames(1);
    // Eight waking calls plus four Starts make 12, so entries 8 to 11 are the Starts, again in
    // execution order.
    ASSERT_EQ(calls.size(), 12u);
    EXPECT_EQ(calls[8], "config.Start");
    EXPECT_EQ(calls[11], "attendant.Start");
}

TEST_F(SceneTest, InactiveTreeWakesOnFirstActivationOnly) {
    GameObject* object = world.CreateGameObject("thing");
    // Deactivated before the component is added, so that adding it wakes nothing. The second
    // activation then gives OnEnable without another Awake.
    object->SetActive(false);
    object->AddComponent<Recorder>("r");
    EXPECT_TRUE(calls.empty());
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(SceneTest, OnlyComponentsThatOverrideATickAreTicked) {
    GameObject* object = world.CreateGameObject("thing");
    auto* counter = object->AddComponent<Counter>();
    object->AddComponent<Quiet>();
    Frames(3);
    EXPECT_EQ(counter->updates, 3);
    object->SetActive(false);
    Frames(2);
    EXPECT_EQ(counter->updates, 3);
    // Disabled while the object is still inactive, so that activating the object cannot let one
    // update through. From here the component's own switch keeps the count at 3.
    counter->SetEnabled(false);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(counter->updates, 3);
}

TEST_F(SceneTest, DestructionCallbacksRunBeforeChildrenGoAndAMovedChildSurvives) {
    // Moves one child to the root from inside the parent's OnDestroy. The child survives only if
    // the children to destroy are settled after this callback has run.
    struct Rescuer : Component {
        Transform* keep = nullptr;
        void OnDestroy() override {
            calls.push_back("parent.OnDestroy");
            keep->SetParent(nullptr);
        }
    };
    GameObject* parent = world.CreateGameObject("parent");
    GameObject* kept = world.CreateGameObject("kept", &parent->transform());
    GameObject* lost = world.CreateGameObject("lost", &parent->transform());
    kept->AddComponent<Recorder>("kept");
    lost->AddComponent<Recorder>("lost");
    parent->AddComponent<Rescuer>()->keep = &kept->transform();
    Ref<GameObject> keptRef(kept), lostRef(lost);
    Frames(1);
    // Drops the waking calls. Recorder also logs OnDisable, so finding the parent's entry in front
    // shows that no recorded child was touched before it.
    calls.clear();
    world.Destroy(parent);
    Frames(1);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(lostRef);
    EXPECT_EQ(calls.front(), "parent.OnDestroy");
    EXPECT_EQ(calls.back(), "lost.OnDestroy");
}

TEST_F(SceneTest, FindByTypeSeesSubclassesAndInterfacesInCreationOrderAndSkipsInactive) {
    GameObject* a = world.CreateGameObject("a");
    auto* first = a->AddComponent<MarkedChild>();
    GameObject* b = world.CreateGameObject("b");
    auto* second = b->AddComponent<Marked>();
    EXPECT_EQ(world.FindObjectOfType<Marked>(), first);
    // Both objects count as Marker, but a plain Marked is not a MarkedChild, hence 2 and then 1.
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(world.FindObjectsOfType<MarkedChild>().size(), 1u);
    a->SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Marked>(), second);
    // Passing true takes in inactive objects, so the earliest match comes back.
    EXPECT_EQ(world.FindObjectOfType<Marked>(true), first);
    // Made after the first query of its type: still found.
    GameObject* c = world.CreateGameObject("c");
    auto* third = c->AddComponent<MarkedChild>();
    EXPECT_EQ(world.FindObjectsOfType<MarkedChild>().back(), third);
    world.Destroy(b);
    Frames(1);
    // The first match is still inactive and the second is gone, which leaves the third.
    EXPECT_EQ(world.FindObjectOfType<Marked>(), third);
}

TEST_F(SceneTest, TransformKeepsWorldPoseWhenReparented) {
    GameObject* parent = world.CreateGameObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    GameObject* child = world.CreateGameObject("child");
    child->transform().SetPosition({10, 0, 5});
    child->transform().SetParent(&parent->transform());
    // The child sits 5 along world +z from the parent. The parent's turn takes local +z to +x and
    // local +x to -z, so world +z is local -x and the local x is -5.
    EXPECT_NEAR(child->transform().position().z, 5, 1e-4);
    EXPECT_NEAR(child->transform().localPosition().x, -5, 1e-4) << "y by 90 degrees turns +z to +x";
    EXPECT_NEAR(parent->transform().forward().x, 1, 1e-5);
    EXPECT_EQ(parent->transform().Find("child"), &child->transform());
}

TEST_F(SceneTest, EulerAnglesApplyZThenXThenY) {
    // The order shows in the result: turning by y first would take +z to +x, which the x turn
    // leaves alone, and forward.y would be 0 instead of -1.
    const Quat q = QuatFromEuler({90, 90, 0});
    // x by 90 turns +z to -y; then y by 90 leaves -y alone.
    const Vec3 forward = q * kVec3Forward;
    EXPECT_NEAR(forward.y, -1, 1e-5);
    const Vec3 euler = EulerFromQuat(QuatFromEuler({30, 45, 60}));
    EXPECT_NEAR(euler.x, 30, 1e-3);
    EXPECT_NEAR(euler.y, 45, 1e-3);
    EXPECT_NEAR(euler.z, 60, 1e-3);
}

TEST_F(SceneTest, SceneActivationWaitsAtNinetyPercentUntilAllowed) {
    SceneManager::Register("Gate", [](Scene& scene) {
        // Handing over the scene makes the object part of it, so that unloading the scene destroys
        // the object too.
        World::Current()->CreateGameObject("inside", nullptr, &scene)->AddComponent<Recorder>("inside");
    });
    auto load = world.scenes().LoadSceneAsync("Gate");
    // Set before any frame runs, since the load could otherwise complete during the frames below.
    load->allowSceneActivation = false;
    Frames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(calls.empty());
    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(calls.front(), "inside.Awake");
    world.scenes().UnloadScene("Gate");
    Frames(1);
    EXPECT_EQ(world.scenes().GetSceneByName("Gate"), nullptr);
    EXPECT_EQ(calls.back(), "inside.OnDestroy");
}

// Uses no fixture, because the fixture's own World would still be alive when the test expects no
// current one.
TEST(WorldLifetime, ResetHooksRunSoTheGameCanStartTwice) {
    static int resets = 0;
    World::AddResetHook([] { ++resets; });
    const int before = resets;
    for (int run = 0; run < 2; ++run) {
        World world;
        world.CreateGameObject("thing")->AddComponent<Counter>();
        world.Frame(0.016);
    }
    // Two worlds and four resets: the hook runs twice for each world made, used and destroyed.
    EXPECT_EQ(resets - before, 4);
    EXPECT_EQ(World::Current(), nullptr);
}

}  // namespace
