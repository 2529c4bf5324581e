/*
 * Builds small character rigs and checks the path from a facade component through an animation
 * driver to the engine's animator, and the path of clip events back to subscribers. The fixture
 * makes a root with the facade, a model with the driver, and the animator either on that model or
 * on a rig below it. Tests ask the facade for a state, advance whole frames and compare what the
 * driver recorded with what the animator plays. Separate tests cover late animators, failing
 * drivers, the event list itself and the 2D skeleton components, each with its own world where it
 * needs one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/ui/AnimationCharacterFarmeByFarme.h"
#include "core/ui/AnimationEventCallBack.h"
#include "core/ui/AutoChangeSkeletonAnimation.h"
#include "core/ui/BaseSkeletonAnimation.h"
#include "core/ui/EnumObjectAnimation.h"
#include "engine/animation/AnimationService.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonPlayer2D.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "world/states/ObjectState.h"

using Animations::Runtime::Common::AnimationEventHandler;
using Animations::Runtime::Common::BaseAnimation;
using engine::GameObject;

namespace {

constexpr double kStep = 1.0 / 16;  // exact in binary, so fades end on frame boundaries

// The clip moves a node called "Body" by 1 along x over its length, which is why Build puts an
// object of that name under the animator.
engine::AnimationClipPtr Clip(const std::string& name, float seconds, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>(name, seconds, loop);
    clip->SetPosition("Body", {{0, {0, 0, 0}}, {seconds, {1, 0, 0}}});
    return clip;
}

// Matches the start of a line, since rfind with position 0 can only find the text at the very
// beginning. It searches all recent errors, so it proves that the message was logged but not when
// or how often.
bool ErrorWasLogged(const std::string& start) {
    const auto errors = engine::log::RecentErrors();
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// Where the animator sits relative to the driver: on the driver's own object, or on a rig
// below it (whose events then come through a relay).
enum class Layout { AnimatorWithDriver, AnimatorOnRig };
const char* NameOf(Layout layout) {
    return layout == Layout::AnimatorWithDriver ? "AnimatorWithDriver" : "AnimatorOnRig";
}
// GoogleTest finds this overload by argument type and uses it to print a Layout parameter by name
// in its messages.
void PrintTo(Layout layout, std::ostream* out) {
    *out << NameOf(layout);
}

class AnimationAdaptersTest : public ::testing::Test {
  protected:
    void SetUp() override { Build(Layout::AnimatorOnRig); }
    // Drops the assets a test registered, such as the "Ride" controller, so that they do not carry
    // over into the next test.
    void TearDown() override { engine::Resources::Clear(); }

    // Creates the controller and the object tree for one layout and leaves pointers to the parts
    // in the members. Attack is the clip with events: "StartAnim" at 0.1 s and "EndAnim" at 0.6 s
    // enclose the two that subscribers are to hear.
    void Build(Layout layout) {
        auto made = std::make_shared<engine::AnimatorController>("Monster");
        made->AddState("Idle", Clip("Idle", 4, true));
        auto attack = Clip("Attack", 1, false);
        attack->AddEvent(0.1f, "StartAnim");
        attack->AddEvent(0.2f, "OnEvent", "attack");
        attack->AddEvent(0.3f, "hit");
        attack->AddEvent(0.6f, "EndAnim");
        made->AddState("Attack", attack);
        made->AddState("Move", Clip("Move", 0.5f, true));
        controller = made;

        root = world.CreateGameObject("Monster");
        root->SetActive(false);  // wakes once the whole tree is built, as a template does
        facade = root->AddComponent<EnumObjectAnimation>();
        GameObject* model = world.CreateGameObject("Model", &root->transform());
        driver = model->AddComponent<AnimationCharacterFarmeByFarme>();
        GameObject* rig =
            layout == Layout::AnimatorOnRig ? world.CreateGameObject("Rig", &model->transform()) : model;
        world.CreateGameObject("Body", &rig->transform());
        animator = rig->AddComponent<engine::Animator>();
        animator->SetController(controller);
        root->SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }

    engine::World world;
    // Added while the fixture is constructed, so the service is in the world before SetUp builds
    // an animator.
    engine::AnimationService& service = world.AddService<engine::AnimationService>();
    engine::AnimatorControllerPtr controller;
    GameObject* root = nullptr;
    EnumObjectAnimation* facade = nullptr;
    AnimationCharacterFarmeByFarme* driver = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimationAdaptersTest, AStateChangeCrossFadesOverATwentiethOfTheCurrentStateAndSquaresTheDriver) {
    driver->transform().SetLocalEulerAngles({0, 45, 0});
    facade->ChangeAnimation(ObjectState::Move, true, false);
    EXPECT_EQ(driver->animationState, "Move");
    EXPECT_EQ(driver->animName, "Move");
    EXPECT_EQ(driver->transform().localRotation(), engine::Quat(1, 0, 0, 0));
    // The new state already counts as current while the fade is still running, unlike
    // GetAnimationLengthCurrent, which reports the state that is fading out.
    EXPECT_EQ(animator->GetCurrentStateName(), "Move");
    // At 1/16 s a frame, three frames make 0.1875 s and four make 0.25 s, one on each side of the
    // fade's end.
    Frames(3);  // Idle lasts 4 s, so the fade takes 0.2 s
    EXPECT_TRUE(animator->IsInTransition());
    Frames(1);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimationAdaptersTest, RepeatingTheRecordedStateStillCrossFadesSoAOneShotPlaysAgain) {
    facade->ChangeAnimation("Attack", false, false);
    // Eight frames are 0.5 s, half of the 1 s Attack clip and well past the 0.2 s fade out of
    // Idle. If the second request were dropped as a repeat, the time would go on rising from here
    // instead of falling back below halfway.
    Frames(8);
    const float halfway = animator->normalizedTime();
    ASSERT_GT(halfway, 0.4f);
    facade->ChangeAnimation("Attack", false, false);
    EXPECT_EQ(driver->animationState, "Attack");
    EXPECT_TRUE(animator->IsInTransition());
    Frames(1);
    EXPECT_LT(animator->normalizedTime(), halfway);
}

TEST_F(AnimationAdaptersTest, RunAnimationPlaysTheStateWithThatValueAndGroundsTheFacade) {
    root->transform().SetLocalPosition({2, 5, 3});
    // The state is passed as a plain integer and has to be turned back into the name "Attack". The
    // call also sets the facade's local y to 0 and leaves x and z alone, so (2, 5, 3) becomes (2,
    // 0, 3).
    facade->RunAnimation(static_cast<int>(ObjectState::Attack), false);
    EXPECT_EQ(animator->GetCurrentStateName(), "Attack");
    EXPECT_EQ(root->transform().localPosition(), engine::Vec3(2, 0, 3));
}

TEST_F(AnimationAdaptersTest, ALoadedControllerIsUsedUntilResetBringsBackTheOneFromWake) {
    auto ride = std::make_shared<engine::AnimatorController>("Ride");
    // This Move lasts 2 s against 0.5 s in the fixture's controller, so the length alone tells
    // which controller's clips are being read.
    ride->AddState("Move", Clip("Move", 2, true));
    engine::Resources::Register<engine::AnimatorController>("Animators/Ride", [ride] { return ride; });
    driver->OnLoad(AnimationData{"Animators/Ride"});
    EXPECT_EQ(animator->controller(), ride);
    facade->ChangeAnimation(ObjectState::Move, true, false);
    EXPECT_FLOAT_EQ(facade->GetAnimationLength(), 2);  // the clip list follows the controller
    facade->OnResetAnimationBase();
    EXPECT_EQ(animator->controller(), controller);
    EXPECT_FLOAT_EQ(facade->GetAnimationLength(), 0.5f);
}

TEST(AnimationDriver, AnAnimatorThatArrivesAfterWakeGivesTheControllerAResetGoesBackTo) {
    engine::World world;
    GameObject* model = world.CreateGameObject("Model");
    // The driver is added to an active object with no animator below it yet, so it has no
    // controller to remember at this point.
    auto* driver = model->AddComponent<AnimationCharacterFarmeByFarme>();
    auto own = std::make_shared<engine::AnimatorController>("Own");
    own->AddState("Idle", Clip("Idle", 1, true));
    auto ride = std::make_shared<engine::AnimatorController>("Ride");
    ride->AddState("Idle", Clip("Idle", 1, true));
    GameObject* rig = world.CreateGameObject("Rig", &model->transform());
    rig->AddComponent<engine::Animator>()->SetController(own);
    // The driver has to find the late animator and remember its controller "Own" before replacing
    // it with "Ride". Otherwise the null in the next call, which means going back to the
    // remembered controller, would have nothing to restore.
    driver->ChangeAnimator(ride);
    driver->ChangeAnimator(nullptr);
    EXPECT_EQ(rig->GetComponent<engine::Animator>()->controller(), own);
}

TEST_F(AnimationAdaptersTest, LengthsComeFromTheNamedClipOrWhatPlaysAndDuringAFadeFromWhatFadesOut) {
    EXPECT_FLOAT_EQ(driver->GetAnimationLength(), 4);  // nothing asked for yet: what plays
    facade->ChangeAnimation("Attack", false, false);
    EXPECT_FLOAT_EQ(driver->GetAnimationLength(), 1);
    // GetAnimationLength follows the requested name and gives Attack's 1 s at once, while this one
    // still gives Idle's 4 s. After four frames, 0.25 s, the fade is over and both agree on 1.
    EXPECT_FLOAT_EQ(driver->GetAnimationLengthCurrent(), 4);  // still fading out of Idle
    Frames(4);
    EXPECT_FLOAT_EQ(driver->GetAnimationLengthCurrent(), 1);
    // Without a controller nothing plays, and the length is then 0 rather than an error.
    animator->SetController(nullptr);
    EXPECT_FLOAT_EQ(driver->GetAnimationLengthCurrent(), 0);
}

class AnimationEventPaths : public AnimationAdaptersTest, public ::testing::WithParamInterface<Layout> {
  protected:
    // Replaces the base SetUp instead of extending it, because calling both would build a second
    // tree in the same world.
    void SetUp() override { Build(GetParam()); }
};

TEST_P(AnimationEventPaths, ClipEventsReachSubscribersByNameAndMarkTheProtectedStretch) {
    std::vector<std::pair<std::string, bool>> heard;
    // Each entry pairs the event name with the driver's flag at that moment. The flag has to be
    // false for both, since they fall between "StartAnim" at 0.1 s and "EndAnim" at 0.6 s.
    const AnimationEventHandler handler = AnimationEventHandler::Bind(
        this, [&](const std::string& name) { heard.emplace_back(name, driver->isCanChangeAnimation); });
    facade->SetAnimationCallBack(handler);
    facade->ChangeAnimation("Attack", false, false);
    Frames(12);
    // "OnEvent" is heard under its string argument "attack", while "hit" is heard under its own
    // name. The two markers do not reach subscribers at all. Twelve frames are 0.75 s, so the end
    // marker has passed and the flag is true again.
    const std::vector<std::pair<std::string, bool>> expected{{"attack", false}, {"hit", false}};
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(driver->isCanChangeAnimation);

    // Removal needs a handler equal to the one that was added, so the test keeps the bound handler
    // in a variable instead of binding the lambda again.
    facade->RemoveAnimationCallBack(handler);
    facade->ChangeAnimation("Attack", false, false);
    Frames(12);
    EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AnimationEventPaths,
                         ::testing::Values(Layout::AnimatorWithDriver, Layout::AnimatorOnRig),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// A driver whose ChangeAnim throws, with the remaining overrides doing nothing or returning 0, so
// the facade's error handling is the one thing under test.
struct ThrowingDriver : BaseAnimation {
    void ChangeAnim(const std::string&, bool, bool) override { throw std::runtime_error("broken rig"); }
    void OnLoad(const AnimationData&) override {}
    void SetSpeed(float) override {}
    float GetAnimationLength() override { return 0; }
    float GetAnimationLengthCurrent() override { return 0; }
};

TEST(AnimationFacade, AMissingOrThrowingDriverIsLoggedAndTheCallerGoesOn) {
    engine::World world;
    GameObject* bare = world.CreateGameObject("Bare");
    // With no driver below it, the facade logs a line that names the call and the object, and
    // returns normally. A length query answers 0 in that case.
    auto* lonely = bare->AddComponent<EnumObjectAnimation>();
    lonely->ChangeAnimation(ObjectState::Idle, true, false);
    EXPECT_TRUE(ErrorWasLogged("ChangeAnimation: Bare has no animation driver below it"));
    lonely->SetAnimationCallBack(AnimationEventHandler::Bind(&world, [](const std::string&) {}));
    EXPECT_TRUE(ErrorWasLogged("SetAnimationCallBack: Bare has no animation driver below it"));
    EXPECT_EQ(lonely->GetAnimationLength(), 0);

    GameObject* broken = world.CreateGameObject("Broken");
    auto* facade = broken->AddComponent<EnumObjectAnimation>();
    world.CreateGameObject("Model", &broken->transform())->AddComponent<ThrowingDriver>();
    facade->ChangeAnimation("Idle", true, false);
    EXPECT_TRUE(ErrorWasLogged("ChangeAnimation on Broken failed: broken rig"));
}

// Records each name it is called with, so a test can check both the number of calls and their
// order.
struct Counter {
    void Count(const std::string& name) { names.push_back(name); }
    std::vector<std::string> names;
};

TEST(AnimationEventCallBackTest, BehavesAsAMulticastDelegate) {
    Animations::Runtime::Common::AnimationEventCallBack event;
    Counter counter;
    event.Subscribe(AnimationEventHandler::Bind(&counter, &Counter::Count));
    event.Subscribe(AnimationEventHandler::Bind(&counter, &Counter::Count));
    event.Invoke("a");
    EXPECT_EQ(counter.names, (std::vector<std::string>{"a", "a"}));  // twice subscribed, twice called

    // A newly bound handler with the same object and method equals the subscribed ones. One call
    // removes one of the two entries, so the count goes from 2 to 1.
    event.Unsubscribe(AnimationEventHandler::Bind(&counter, &Counter::Count));
    EXPECT_EQ(event.Count(), 1u);

    // A handler that removes a later one keeps it from being called; a throwing one is
    // logged and the rest still run.
    Counter late;
    // The order of subscription matters here: the remover runs first, the thrower second, then the
    // late handler and the counter. The counter comes last so that its "b" shows that the call got
    // past both the removal and the exception.
    const AnimationEventHandler lateHandler = AnimationEventHandler::Bind(&late, &Counter::Count);
    Animations::Runtime::Common::AnimationEventCallBack other;
    other.Subscribe(
        AnimationEventHandler::Bind(&other, [&](const std::string&) { other.Unsubscribe(lateHandler); }));
    other.Subscribe(
        AnimationEventHandler::Bind(&other, [](const std::string&) { throw std::runtime_error("bad"); }));
    other.Subscribe(lateHandler);
    other.Subscribe(AnimationEventHandler::Bind(&counter, &Counter::Count));
    other.Invoke("b");
    EXPECT_TRUE(late.names.empty());
    EXPECT_EQ(counter.names.back(), "b");
    EXPECT_TRUE(ErrorWasLogged("Animation event b failed: bad"));
}

TEST(SkeletonAnimations, AnIntroPlaysOnceThenTheLoopTakesOverForGoodAndOnlyRegisteredEventsAct) {
    engine::World world;
    world.AddService<engine::AnimationService>();
    auto art = std::make_shared<engine::Skeleton2D>("Badge");
    art->AddBone("root", "", {0, 0});
    // "sparkle" has an action registered below and "unheard" has none, so the second event must
    // pass without effect.
    art->AddAnimation("intro", 0.25f).AddEvent(0.1f, "sparkle").AddEvent(0.2f, "unheard");
    art->AddAnimation("idle", 0.5f);

    GameObject* badge = world.CreateGameObject("Badge");
    // Kept inactive until the skeleton, the event action and both animation names are in place, so
    // that the components wake fully configured.
    badge->SetActive(false);
    auto* player = badge->AddComponent<engine::SkeletonPlayer2D>();
    player->SetSkeleton(art);
    auto* skeleton = badge->AddComponent<BaseSkeletonAnimation>();
    int sparkles = 0;
    skeleton->AddEventAction("sparkle", [&] { ++sparkles; });
    auto* automatic = badge->AddComponent<Animations::Runtime::Common::AutoChangeSkeletonAnimation>();
    automatic->startAnim = "intro";
    automatic->endAnim = "idle";
    badge->SetActive(true);

    for (int i = 0; i < 40; ++i) world.Frame(kStep);  // 2.5 s: the intro, then several idle passes
    EXPECT_EQ(player->currentAnimation(), "idle");
    EXPECT_TRUE(player->loop());
    // About 2.25 s remain after the 0.25 s intro, and the player's time runs on across loops.
    // Restarting "idle" at each 0.5 s completion would hold the time near or below 0.5, far from
    // 1.5.
    EXPECT_GT(player->time(), 1.5f);  // never restarted by a later completion
    EXPECT_EQ(sparkles, 1);
}

}  // namespace
