// Operations called from inside a tween's own callbacks. Run under the sanitizers, these
// also show that nothing touches a freed tween or a destroyed owner.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

class TweenReentrancyTest : public engine::testing::TweenFixture {};

TEST_F(TweenReentrancyTest, KillSelfAndOthersInsideOnComplete) {
    int kills = 0;
    Tween other = Tweens::Scale(object->transform(), 3, 5).OnKill([&] { ++kills; });
    Tween tween = Value(1, 0.3f);
    // Set in a separate statement because the lambda captures the handle by reference and needs it
    // to be assigned first.
    tween.OnComplete([&] {
        tween.Kill();
        other.Kill();
        tween.Restart();  // on a dead handle: nothing
    });
    tween.OnKill([&] { ++kills; });
    // The tween completes on the third frame. Both handles are killed there, so the auto-kill that
    // follows completion must find its tween already dead. The remaining frames would show a late
    // second OnKill.
    Frames(5);
    EXPECT_EQ(kills, 2) << "auto-kill after a kill inside OnComplete raises no second OnKill";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_EQ(owner->value, 1);
}

class DestroyOwnerTest : public engine::testing::TweenFixture, public ::testing::WithParamInterface<bool> {};

// Destroys the owner in the third update, either at once or at the end of the frame. In both modes
// there must be no fourth update, and neither OnComplete nor OnKill may run, since an owner's
// death ends its tweens silently.
TEST_P(DestroyOwnerTest, InsideOnUpdateStopsTheSetterAndCallbacks) {
    const bool immediate = GetParam();
    GameObject* doomed = world.CreateGameObject("doomed");
    auto* holder = doomed->AddComponent<Holder>();
    int updates = 0, ends = 0;
    Tween tween = Value(1, 1, holder);
    // Takes the rest by reference but doomed by value, so the callback keeps its own copy of the
    // pointer.
    tween.OnUpdate([&, doomed] {
        if (++updates != 3) return;
        if (immediate)
            world.DestroyImmediate(doomed);
        else
            world.Destroy(doomed);
    });
    tween.OnComplete([&] { ++ends; }).OnKill([&] { ++ends; });
    Frames(15);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(DeferredOrImmediate, DestroyOwnerTest, ::testing::Bool());

TEST_F(TweenReentrancyTest, RestartInsideOnCompleteKeepsAnAutoKillTweenAlive) {
    int completed = 0;
    Tween tween = Value(1, 0.5f);
    tween.OnComplete([&] {
        // Counts first, so completions 1 and 2 restart the tween and the third lets the auto-kill
        // go ahead.
        if (++completed < 3) tween.Restart();
    });
    Frames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween.IsPlaying());
    // Eleven frames cover the two remaining runs of 0.5 s, with one frame to spare for rounding.
    Frames(11);
    EXPECT_EQ(completed, 3);
    EXPECT_FALSE(tween.IsActive()) << "the third completion kills it";
}

TEST_F(TweenReentrancyTest, PauseInsideTheLastSetterPreventsCompletion) {
    int completed = 0;
    bool pauseAtEnd = true;
    // Declared before it is assigned, because the setter has to reach the handle of the very tween
    // it belongs to.
    Tween tween;
    tween = Tweens::To(
                *owner, [this] { return owner->value; },
                [&](float v) {
                    owner->value = v;
                    // The exact comparison works because the final write passes the end value
                    // itself. The pause lands after that write but before completion is raised, so
                    // the tween stays alive at its end.
                    if (v == 1 && pauseAtEnd) tween.Pause();
                },
                1.0f, 0.5f)
                .OnComplete([&] { ++completed; });
    Frames(10);
    EXPECT_EQ(owner->value, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    // Clearing the callback from inside replaces the function that is being called, so the tween
    // has to keep it alive until the call returns.
    tween.OnUpdate([&] { tween.OnUpdate(nullptr); });  // a callback may drop itself while it runs
    pauseAtEnd = false;
    tween.Play();
    Frames(1);
    EXPECT_EQ(completed, 1) << "played again, the tween completes where it stopped";
}

TEST_F(TweenReentrancyTest, PlayBackwardsInsideOnCompleteRunsBackToTheStart) {
    int rewinds = 0;
    Tween tween = Value(1, 0.5f);
    tween.OnComplete([&] { tween.PlayBackwards(); }).OnRewind([&] { ++rewinds; });
    Frames(5);
    EXPECT_TRUE(tween.IsActive()) << "reversed in OnComplete, so not auto-killed";
    Frames(2);
    // Two frames back from the end are 0.2 of 0.5 s, so the value is 1 - 0.4 = 0.6.
    EXPECT_NEAR(owner->value, 0.6f, 1e-4f);
    Frames(5);
    EXPECT_EQ(owner->value, 0);
    EXPECT_EQ(rewinds, 1);
}

TEST_F(TweenReentrancyTest, KillAllOfTheOwnerInsideOnStepComplete) {
    int steps = 0;
    Tween looping = Value(1, 0.2f).SetLoops(kInfiniteLoops);
    Tween sibling = Tweens::To(
        *owner, [] { return 0.0f; }, [](float) {}, 1.0f, 5.0f);
    looping.OnStepComplete([&] {
        ++steps;
        // Also kills the endless tween whose callback is running. Its loop must stop there, so
        // steps stays at 1 even though the five frames would fit a second loop.
        Tweens::KillAll(owner->Id());
    });
    Frames(5);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(looping.IsActive());
    EXPECT_FALSE(sibling.IsActive());
}

TEST_F(TweenReentrancyTest, SequenceKilledFromInsideItsChild) {
    int after = 0;
    Sequence sequence = Tweens::NewSequence(*owner);
    Tween first = Value(1, 0.2f);
    // The callback sits at 0.2 s, the same moment at which the first child completes. Killing the
    // sequence from that completion must still keep it from running.
    sequence.Append(first).AppendCallback([&] { ++after; });
    first.OnComplete([&] { sequence.Kill(); });
    Frames(5);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(first.IsActive()) << "tweens die with their sequence";
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenReentrancyTest, ThrowingCallbackIsALoggedErrorAndTheTweenGoesOn) {
    Tween tween = Value(1, 0.3f).OnUpdate([] { throw std::runtime_error("broken label"); });
    // Read before the frames run, so errors logged earlier do not count.
    const uint64_t errors = engine::log::ErrorCount();
    Frames(5);
    EXPECT_EQ(owner->value, 1);
    EXPECT_GT(engine::log::ErrorCount(), errors);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
