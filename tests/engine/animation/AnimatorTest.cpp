/*
 * Plays small hand-built clips through an animator and checks the resulting poses, state names,
 * events and float values. The fixture builds a character with a Body and a Head below it,
 * matching the paths the clips use, and logs raised events in a list the tests read. Tests build a
 * controller with its states and transitions, hand it to the animator, then advance time. Frames
 * goes through the world and its clock, while Evaluate steps the animator directly by an exact
 * amount.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/animation/AnimatedFloatReceiver.h"
#include "engine/animation/AnimationService.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr double kStep = 1.0 / 16;  // exact in binary, so blends land on round numbers

// A clip that slides Body along x from `from` to `to`.
AnimationClipPtr Slide(const char* name, float from, float to, float length = 1, bool loop = true) {
    // Keys sit at both ends of the clip, so x follows normalized time: a slide from 0 to 8 over 2
    // s is at 2 after 0.5 s, a quarter of the way.
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->SetPosition("Body", {{0, {from, 0, 0}}, {length, {to, 0, 0}}});
    return clip;
}
// Both keys hold the same x, so the pose does not depend on clip time and a blended position shows
// the blend weight alone.
AnimationClipPtr Hold(const char* name, float x, float length = 1, bool loop = true) {
    return Slide(name, x, x, length, loop);
}

// The names go to a list owned by the test, not by the component, so they can still be read after
// the component is destroyed.
struct EventLog : Component, IAnimationEventReceiver {
    explicit EventLog(std::vector<std::string>* sink) : sink(sink) {}
    void OnAnimationEvent(const AnimationEvent& event) override {
        sink->push_back(event.functionName);
        // Runs after the name is recorded, so a hook that destroys this object or changes state
        // still leaves its own event in the log.
        if (then) then(event);
    }
    std::vector<std::string>* sink;
    std::function<void(const AnimationEvent&)> then;
};

struct FloatProbe : Component, IAnimatedFloatReceiver {
    void OnAnimatedFloat(std::string_view property, float value) override {
        if (property == "_Blink") blink = value;
    }
    // Starts at a value no clip here produces, so a float that was not delivered shows up as -1.
    float blink = -1;
};

class AnimatorTest : public ::testing::Test {
  protected:
    void Frames(int n, double seconds = kStep) {
        for (int i = 0; i < n; ++i) world.Frame(seconds);
    }
    float BodyX() const { return body->transform().localPosition().x; }

    // The order of these members matters, because the initialisers below use members declared
    // above them: objects need the world, children their parent's transform, and the event log the
    // address of heard.
    World world;
    AnimationService& service = world.AddService<AnimationService>();
    GameObject* root = world.CreateGameObject("character");
    GameObject* body = world.CreateGameObject("Body", &root->transform());
    GameObject* head = world.CreateGameObject("Head", &body->transform());
    Animator* animator = root->AddComponent<Animator>();
    std::vector<std::string> heard;
    EventLog* events = root->AddComponent<EventLog>(&heard);
};

TEST_F(AnimatorTest, CrossFadeBlendsPosesOverItsDurationAndAnInterruptionBlendsOnFromWhatIsShown) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("A", Hold("A", 0));
    controller->AddState("B", Hold("B", 10));
    controller->AddState("C", Hold("C", -10));
    animator->SetController(controller);
    Frames(1);
    EXPECT_EQ(BodyX(), 0);

    animator->CrossFade("B", 1.0f);
    // Eight steps of 1/16 s are half of the one-second fade, so x is halfway from 0 to 10. The
    // target already counts as the current state while the blend runs.
    Frames(8);
    EXPECT_FLOAT_EQ(BodyX(), 5);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentStateName(), "B");
    EXPECT_EQ(animator->GetPreviousStateInfo().name, "A");
    Frames(8);
    EXPECT_FLOAT_EQ(BodyX(), 10);
    EXPECT_FALSE(animator->IsInTransition());

    animator->CrossFade("A", 1.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(BodyX(), 5);
    // Interrupts the fade from 10 to 0 at 5. One step later x is 5 - 15/16 = 4.0625; a blend
    // starting from A's own pose would give -0.625 instead.
    animator->CrossFade("C", 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(BodyX(), 5 + (-10 - 5) / 16.0f) << "the new blend starts from the pose on screen";
}

TEST_F(AnimatorTest, TriggersAndConditionsDriveTransitionsAtTheirExitTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("attack");
    controller->AddBool("moving");
    controller->AddFloat("attackSpeed", 1);
    AnimatorState& idle = controller->AddState("Idle", Hold("Idle", 0));
    AnimatorState& walk = controller->AddState("Walk", Hold("Walk", 1));
    AnimatorState& attack = controller->AddState("Attack", Hold("Attack", 2, 0.5f, false));
    // The parameter multiplies playback speed, so at 2 the half-second clip lasts 0.25 s, or four
    // steps.
    attack.speedParameter = "attackSpeed";
    // Belongs to the layer and not to one state, so the trigger can start the attack from
    // whichever state is current.
    controller->layer(0).AddAnyStateTransition("Attack").If("attack").Duration(0);
    attack.AddTransition("Idle").ExitTime(1).Duration(0);
    idle.AddTransition("Walk").If("moving").ExitTime(0.5f).Duration(0);
    walk.AddTransition("Idle").IfNot("moving").Duration(0);
    animator->SetController(controller);

    Frames(10);  // 0.625 s: Idle's exit point for this loop has gone by
    animator->SetBool("moving", true);
    // 10 + 13 steps reach 1.4375 s, just short of Idle's second exit point at 1.5 s. The next step
    // lands on it and the transition is taken.
    Frames(13);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle") << "waits for the exit point of the next loop";
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
    Frames(1);
    EXPECT_EQ(BodyX(), 1);

    animator->SetBool("moving", false);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle") << "no exit time: at once";

    animator->SetFloat("attackSpeed", 2);
    animator->SetTrigger("attack");
    // This step only enters Attack at time 0. Three more steps at double speed reach 0.375 s of
    // the clip, and the fourth reaches its end at 0.5 s, which is the exit time of 1.
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Attack");
    Frames(3);
    EXPECT_EQ(BodyX(), 2);
    EXPECT_EQ(animator->GetCurrentStateName(), "Attack");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle") << "0.5 s of clip at double speed";
    Frames(8);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle") << "the trigger was consumed";
}

// The three counts are how often each event is expected in total. In 2.5 s of looping, passes
// begin at 0, 1 and 2 s, so the start and the quarter are met three times, but 0.75 only twice, as
// 2.75 s is not reached.
struct EventCase {
    const char* what;
    bool loop;
    double step;
    int steps;
    int atStart, atQuarter, atThreeQuarters;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of EventCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.what;
}

class AnimatorEvents : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEvents, AreRaisedOncePerPassWhateverTheStep) {
    const EventCase& c = GetParam();
    auto clip = Hold("Clip", 0, 1, c.loop);
    // Added out of time order, so hearing "start" first shows that events follow clip time and not
    // the order of insertion.
    clip->AddEvent(0.75f, "threeQuarters").AddEvent(0, "start").AddEvent(0.25f, "quarter");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Clip", clip);
    animator->SetController(controller);
    // Evaluate takes the step as given, so a single step can span several passes and must still
    // raise the events of each pass it crosses.
    for (int i = 0; i < c.steps; ++i) animator->Evaluate(static_cast<float>(c.step));
    auto count = [&](const char* name) { return std::count(heard.begin(), heard.end(), name); };
    EXPECT_EQ(count("start"), c.atStart) << c.what;
    EXPECT_EQ(count("quarter"), c.atQuarter) << c.what;
    EXPECT_EQ(count("threeQuarters"), c.atThreeQuarters) << c.what;
    EXPECT_EQ(heard.front(), "start") << "in playback order";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorEvents,
    ::testing::Values(EventCase{"looping, small steps", true, kStep, 40, 3, 3, 2},
                      EventCase{"looping, one step over two and a half passes", true, 2.5, 1, 3, 3, 2},
                      EventCase{"looping, half-pass steps", true, 0.5, 5, 3, 3, 2},
                      EventCase{"once, small steps far past the end", false, kStep, 80, 1, 1, 1},
                      EventCase{"once, one big step", false, 5, 1, 1, 1, 1}));

TEST_F(AnimatorTest, AReceiverMayDestroyItsObjectFromInsideAnEvent) {
    auto clip = Hold("Clip", 0);
    clip->AddEvent(0.1f, "first").AddEvent(0.2f, "second");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Clip", clip);
    animator->SetController(controller);
    events->then = [this](const AnimationEvent&) { world.Destroy(root); };
    // Watches the animator without relying on the raw pointer, which must not be used once the
    // object is gone.
    Ref<Animator> alive(animator);

    // Raises the limit on one frame's time above 0.5 s, so that the events at 0.1 and 0.2 s both
    // fall within the same frame. The second would be raised if destruction did not cut the pass
    // short.
    world.time().maximumDeltaTime = 1;
    Frames(1, 0.5);
    EXPECT_EQ(heard, std::vector<std::string>{"first"}) << "nothing more reaches an object on its way out";
    EXPECT_FALSE(alive);
    Frames(3);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnimatorTest, AStateChangedFromAnEventDropsTheOldStatesLaterEvents) {
    auto a = Hold("A", 0);
    a->AddEvent(0.1f, "a1").AddEvent(0.2f, "a2");
    auto b = Hold("B", 3);
    b->AddEvent(0, "b0");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("A", a);
    controller->AddState("B", b);
    animator->SetController(controller);
    // The step of 0.5 s covers both of A's events, but changing state at the first abandons the
    // rest of that pass. B's event at time 0 is not raised inside the same call; it waits for the
    // next Evaluate.
    events->then = [this](const AnimationEvent& event) {
        if (event.functionName == "a1") animator->Play("B");
    };
    animator->Evaluate(0.5f);
    EXPECT_EQ(heard, std::vector<std::string>{"a1"});
    animator->Evaluate(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b0"}));
    EXPECT_EQ(BodyX(), 3);
}

TEST_F(AnimatorTest, SwappingControllersKeepsWhatFitsAndPutsTheRestBackToRest) {
    // Set before a clip turns the head, so 5 degrees is the rest pose it must return to once no
    // clip drives it.
    head->transform().SetLocalEulerAngles({0, 0, 5});
    auto walk = Slide("Walk", 0, 4);
    walk->SetEuler("Body/Head", {{0, {0, 0, 30}}, {1, {0, 0, 30}}});
    auto first = std::make_shared<AnimatorController>();
    first->AddFloat("speed", 1);
    first->AddInt("mode");
    first->AddState("Idle", Hold("Idle", 0));
    first->AddState("Walk", walk);
    animator->SetController(first);
    animator->Play("Walk");
    animator->SetFloat("speed", 3);
    animator->SetInteger("mode", 2);
    animator->Evaluate(0.25f);
    EXPECT_FLOAT_EQ(BodyX(), 1);
    EXPECT_NEAR(head->transform().localEulerAngles().z, 30, 1e-3);

    auto second = std::make_shared<AnimatorController>();
    second->AddFloat("speed");
    second->AddBool("mode");
    second->AddState("Idle", Hold("Idle", 0));
    // States are matched by name, not by clip. Normalized time 0.25 carries over, which is 0.5 s
    // into this longer clip, so x becomes 8 * 0.25 = 2.
    second->AddState("Walk", Slide("Run", 0, 8, 2));
    animator->SetController(second);
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
    EXPECT_EQ(animator->GetFloat("speed"), 3) << "same name and type";
    EXPECT_FALSE(animator->GetBool("mode")) << "the type changed: back to the default";
    EXPECT_NEAR(head->transform().localEulerAngles().z, 5, 1e-3) << "nothing moves the head now";
    // A zero step applies the pose of the new clip without advancing time.
    animator->Evaluate(0);
    EXPECT_FLOAT_EQ(BodyX(), 2);

    auto third = std::make_shared<AnimatorController>();
    third->AddState("Sit", Hold("Sit", -1));
    animator->SetController(third);
    EXPECT_EQ(animator->GetCurrentStateName(), "Sit") << "no Walk here: the default state";
    animator->SetController(nullptr);
    EXPECT_EQ(BodyX(), 0) << "without a controller the body rests";
}

TEST_F(AnimatorTest, ARealTimeAnimatorPlaysAtTimeScaleZero) {
    GameObject* egg = world.CreateGameObject("egg");
    // Named Body as well, so the same clip path resolves below the egg.
    GameObject* shell = world.CreateGameObject("Body", &egg->transform());
    auto* realTime = egg->AddComponent<Animator>();
    std::vector<std::string> eggHeard;
    egg->AddComponent<EventLog>(&eggHeard);
    auto crack = Slide("Jump", 0, 10, 1, false);
    crack->AddEvent(0.5f, "Open");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Jump", crack);
    animator->SetController(controller);
    // Both animators share one controller yet play independently: the clock and the pose belong to
    // each animator, so one can move while the other stands still.
    realTime->SetController(controller);
    realTime->updateMode = AnimatorUpdateMode::Unscaled;

    Time::SetTimeScale(0);
    // Eight steps make 0.5 s of unscaled time, which puts the slide at 5 and lands exactly on the
    // event; an event at the very end of a step is included.
    Frames(8);
    EXPECT_FLOAT_EQ(shell->transform().localPosition().x, 5);
    EXPECT_EQ(eggHeard, std::vector<std::string>{"Open"});
    EXPECT_EQ(BodyX(), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AnimatorTest, AMissingStateIsALoggedErrorAndChangesNothing) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("A", Slide("A", 0, 1));
    animator->SetController(controller);
    Frames(4);
    const float before = animator->normalizedTime();
    // Errors are compared with a starting count, because the counter may already hold errors
    // logged earlier. Each of the two failed calls must add exactly one.
    const uint64_t errors = log::ErrorCount();
    EXPECT_FALSE(animator->Play("Nope"));
    EXPECT_FALSE(animator->CrossFade("Nope", 0.2f));
    EXPECT_EQ(log::ErrorCount(), errors + 2);
    EXPECT_EQ(animator->GetCurrentStateName(), "A");
    EXPECT_EQ(animator->normalizedTime(), before);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, UpperLayersBlendByWeightWithinTheirMaskAndFloatsReachTheirReceivers) {
    auto* probe = body->AddComponent<FloatProbe>();
    auto wave = std::make_shared<AnimationClip>("Wave", 1, true);
    // A large value makes a leak through the mask obvious: at weight 0.5 it would pull the body
    // from 2 to 51.
    wave->SetPosition("Body", {{0, {100, 0, 0}}});
    wave->SetPosition("Body/Head", {{0, {0, 4, 0}}});
    auto breathe = std::make_shared<AnimationClip>("Breathe", 1, true);
    breathe->SetScale("Body", {{0, {1, 1.1f, 1}}});
    breathe->SetFloat("Body", "_Blink", AnimationCurve::Constant(0.7f));

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Hold("Idle", 2));
    AnimatorLayer& waving = controller->AddLayer("Wave", 0.5f);
    waving.mask = {"Body/Head"};
    waving.AddState("Wave", wave);
    // An additive layer contributes its difference from the rest pose, so a scale of 1.1 over a
    // rest of 1 gives 1.1 and leaves the x set by the base layer alone.
    controller->AddLayer("Breathe", 1, AnimatorLayerBlending::Additive).AddState("Breathe", breathe);
    animator->SetController(controller);
    Frames(1);
    EXPECT_FLOAT_EQ(BodyX(), 2) << "the body is outside the wave's mask";
    EXPECT_FLOAT_EQ(head->transform().localPosition().y, 2) << "half the wave";
    EXPECT_FLOAT_EQ(body->transform().localScale().y, 1.1f) << "breathing adds on top";
    EXPECT_FLOAT_EQ(probe->blink, 0.7f);

    // At weight 0.5 the head went halfway from its rest height of 0 to 4; at full weight the wave
    // replaces the lower pose within its mask.
    animator->SetLayerWeight(animator->GetLayerIndex("Wave"), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(head->transform().localPosition().y, 4);
}

}  // namespace
