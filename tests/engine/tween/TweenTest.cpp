/*
 * Covers the core life of a tween: delay, loops, playing forwards and backwards, retargeting, the
 * time scale and the ways it can die. Each fixture test creates tweens, steps the world in frames
 * that are 0.1 s long unless stated, and compares the written value with one worked out from the
 * ease. Handles stay usable after their tween has died, and calls on them then do nothing, which
 * several tests depend on. The two setup tests at the end build their own world, because the
 * fixture adds the tween service itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

class TweenTest : public engine::testing::TweenFixture {};

TEST_F(TweenTest, ValueTweenUsesDefaultEaseAndCompletesOnceThenDies) {
    int completed = 0, killed = 0;
    Tween tween =
        Tweens::To(
            *owner, [this] { return owner->value; }, [this](float v) { owner->value = v; }, 10.0f, 1.0f)
            .OnComplete([&] { ++completed; })
            .OnKill([&] { ++killed; });
    Frames(5);
    // Out-quad is 1 - (1 - u)^2, so half time gives 0.75 of 10.
    EXPECT_NEAR(owner->value, 7.5f, 1e-3f) << "out-quad at half time";
    EXPECT_TRUE(tween.IsPlaying());
    // Makes eleven frames for a 1 s tween. The spare one absorbs rounding in the summed frame
    // times.
    Frames(6);
    EXPECT_EQ(owner->value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween.IsActive());
    tween.Restart();  // a dead handle does nothing
    Frames(2);
    EXPECT_EQ(owner->value, 10.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartThenOnStartRunsOnce) {
    owner->value = 2;
    int started = 0;
    Tween tween = Value(4, 1).SetDelay(0.5f).OnStart([&] { ++started; });
    Frames(4);
    EXPECT_EQ(owner->value, 2);
    EXPECT_EQ(started, 0);
    Frames(6);  // 0.1 s of delay left, then 0.5 s of tween
    EXPECT_NEAR(owner->value, 3, 1e-4f);
    // Elapsed leaves the delay out: 1.0 s has passed, 0.5 s of it in the tween, so the value is
    // halfway from 2 to 4.
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f);
    EXPECT_EQ(started, 1);
}

// One loop type, with the value expected 1.5 s into two 1 s loops and the value after both.
struct LoopCase {
    LoopType type;
    float atHalfOfSecondLoop;
    float atEnd;
};

class LoopTest : public engine::testing::TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, SecondLoopAndEndValues) {
    int steps = 0, completed = 0;
    Tween tween = Value(1, 1).SetLoops(2, GetParam().type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completed;
    });
    Frames(15);
    EXPECT_NEAR(owner->value, GetParam().atHalfOfSecondLoop, 1e-4f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    Frames(6);
    EXPECT_NEAR(owner->value, GetParam().atEnd, 1e-4f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completed, 1);
}

// In the second loop Restart goes from 0 to 1 again, Yoyo goes from 1 back to 0, and Incremental
// carries on from 1 to 2. Half of that loop is therefore 0.5, 0.5 and 1.5.
INSTANTIATE_TEST_SUITE_P(Loops, LoopTest,
                         ::testing::Values(LoopCase{LoopType::Restart, 0.5f, 1},
                                           LoopCase{LoopType::Yoyo, 0.5f, 0},
                                           LoopCase{LoopType::Incremental, 1.5f, 2}));

TEST_F(TweenTest, YoyoRunsTheEaseBackwardsOnOddLoops) {
    Value(1, 1).SetEase(Ease::InQuad).SetLoops(kInfiniteLoops, LoopType::Yoyo);
    Frames(3);
    const float forward = owner->value;
    Frames(14);  // 0.3 s before the end of the second loop
    // In-quad gives 0.09 at 0.3 s, and 0.3 s before the end of the way back must match it. Easing
    // afresh from 1 to 0 would give 1 - 0.7^2 = 0.51 instead.
    EXPECT_NEAR(owner->value, forward, 1e-4f);
    Frames(100);
    EXPECT_EQ(Tweens::ActiveCount(), 1u) << "endless loops never complete";
}

TEST_F(TweenTest, PlayBackwardsRaisesOnRewindAtTheStartAndRewindOnlyWhenAway) {
    int rewinds = 0, completed = 0;
    Tween tween =
        Value(1, 1).SetAutoKill(false).OnRewind([&] { ++rewinds; }).OnComplete([&] { ++completed; });
    Frames(11);
    ASSERT_TRUE(tween.IsComplete());
    // Works from the completed state because auto-kill is off. Four frames back leave 0.6, and the
    // next seven pass the start, where the tween raises OnRewind once and stops.
    tween.PlayBackwards();
    Frames(4);
    EXPECT_NEAR(owner->value, 0.6f, 1e-4f);
    EXPECT_FALSE(tween.IsComplete());
    Frames(7);
    EXPECT_EQ(owner->value, 0);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Rewind();
    EXPECT_EQ(rewinds, 1) << "already at its start";

    tween.PlayForward();
    // Moves away from the start first, so that the silent Restart differs from the Rewind below,
    // which does raise its callback.
    Frames(3);
    tween.Restart();
    EXPECT_EQ(rewinds, 1) << "a restart is no rewind";
    EXPECT_EQ(owner->value, 0);
    Frames(3);
    tween.Rewind();
    EXPECT_EQ(rewinds, 2);
    EXPECT_EQ(owner->value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, GotoCompleteAndKillWithCompletion) {
    std::vector<std::string> events;
    Tween tween =
        Value(1, 1).SetAutoKill(false).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
            events.push_back("kill");
        });
    // Jumps to that time and writes the value at once, without waiting for a frame. The tween is
    // then paused, so the three frames below change nothing.
    tween.Goto(0.25f);
    EXPECT_NEAR(owner->value, 0.25f, 1e-6f);
    EXPECT_FALSE(tween.IsPlaying());
    Frames(3);
    EXPECT_NEAR(owner->value, 0.25f, 1e-6f);
    tween.Complete();
    EXPECT_EQ(owner->value, 1);
    // Already complete, so no second event is raised.
    tween.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    // Takes the tween away from its end, so Kill(true) has something to complete. It raises
    // "complete" again and then "kill".
    tween.Rewind();
    tween.Kill(true);
    EXPECT_EQ(owner->value, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ChangeEndValueKeepsTimeSoAHomingTweenArrivesOnTime) {
    GameObject* coin = world.CreateGameObject("coin");
    GameObject* player = world.CreateGameObject("player");
    Tween homing = Tweens::Move(coin->transform(), Vec3(0), 1).SetEase(Ease::Linear);
    auto step = [&] {  // the player runs on; the coin's end follows it before every tween phase
        player->transform().Translate(Vec3(1, 0, 0));
        // Must come before the frame so that the tween aims at the player's new position. Only the
        // end changes: after five steps the player is at 5 and the coin, at half its time, is at
        // 2.5. After ten steps both are at 10.
        homing.ChangeEndValue(player->transform().position());
        world.Frame(0.1);
    };
    for (int i = 0; i < 5; ++i) step();
    EXPECT_NEAR(coin->transform().position().x, 2.5f, 1e-4f);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_FALSE(homing.IsActive());
    EXPECT_NEAR(glm::distance(coin->transform().position(), player->transform().position()), 0, 1e-4f);
}

TEST_F(TweenTest, ChangeValuesAndDurationReuseATween) {
    Tween fill = Value(1, 1).SetAutoKill(false);
    Frames(11);
    // Arguments are the new start, end and duration. After 0.3 of 0.5 s the value is 0.5 * (1 -
    // 0.6) = 0.2.
    fill.ChangeValues(0.5f, 0.0f, 0.5f).Restart();
    EXPECT_EQ(owner->value, 0.5f);
    Frames(3);
    EXPECT_NEAR(owner->value, 0.2f, 1e-4f);
    EXPECT_NEAR(fill.Duration(), 0.5f, 1e-6f);
    // A float tween cannot take a Vec3 end. The mismatch is logged as an error and does not throw.
    fill.ChangeEndValue(Vec3(1));  // a kind the tween doesn't have
    EXPECT_EQ(log::RecentErrors().back(), "ChangeEndValue: the tween has no such value");
}

TEST_F(TweenTest, CounterStaysExactBeyondFloatPrecision) {
    std::vector<long long> shown;
    Tweens::Counter(*owner, 0, 123456789, 1, [&](long long v) { shown.push_back(v); }).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(static_cast<double>(shown.back()), 61728394.5, 2.0);
    Frames(6);
    // Near this size a float can only hold multiples of 8, so a counter that went through float
    // would end on 123456792.
    EXPECT_EQ(shown.back(), 123456789);
}

TEST_F(TweenTest, TextTypesCharactersAndKeepsMarkupBalanced) {
    std::string text;
    // Eight visible characters in 0.8 s make one per frame. Tags take no time, the accented letter
    // counts as one although it is several bytes in UTF-8, and an open tag is closed in each
    // partial text.
    Tweens::Text(
        *owner, [] { return std::string(); }, [&](const std::string& t) { text = t; }, "<b>Hé</b> there",
        0.8f)
        .SetEase(Ease::Linear);
    Frames(1);
    EXPECT_EQ(text, "<b>H</b>");
    Frames(1);
    EXPECT_EQ(text, "<b>Hé</b>");
    Frames(2);
    EXPECT_EQ(text, "<b>Hé</b> t");
    Frames(5);
    EXPECT_EQ(text, "<b>Hé</b> there");
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroAndScaledOnesFreeze) {
    float scaled = 0, real = 0;
    Tweens::To(
        *owner, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    Tweens::To(
        *owner, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f)
        .SetUpdate(true);
    Time::SetTimeScale(0);
    // 0.6 s of real time finishes the unscaled tween, while the scaled one has not moved at all.
    Frames(6);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(0.5f);
    // Five frames at half speed give 0.25 s of scaled time, half of the duration, so out-quad is
    // at 0.75.
    Frames(5);
    EXPECT_NEAR(scaled, 0.75f, 1e-4f) << "half of its 0.5 s, out-quad";
}

TEST_F(TweenTest, LongFrameIsClampedByTheWorld) {
    Tween tween = Value(1, 1);
    world.Frame(5.0);
    // The tween advances by the world's longest allowed step and not by the 5 s asked for, which
    // would have finished it.
    EXPECT_NEAR(tween.Elapsed(), world.time().maximumDeltaTime, 1e-6f);
}

TEST_F(TweenTest, TweenCreatedDuringTheTweenPhaseFirstMovesNextFrame) {
    // Lives outside the callback so that the handle can be checked after the frame.
    Tween second;
    float other = 0;
    Value(1, 1).OnStart([&] {
        second = Tweens::To(
                     *owner, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                     .SetEase(Ease::Linear);
    });
    // OnStart fires while tweens are being stepped. The new tween is alive but still at 0, and
    // takes its first 0.1 s step in the next frame.
    Frames(1);
    ASSERT_TRUE(second.IsActive());
    EXPECT_EQ(second.Elapsed(), 0);
    EXPECT_EQ(other, 0);
    Frames(1);
    EXPECT_NEAR(other, 0.1f, 1e-6f);
}

TEST_F(TweenTest, OwnerDeathKillsSilently) {
    GameObject* other = world.CreateGameObject("other");
    auto* holder = other->AddComponent<Holder>();
    int calls = 0;
    Tween tween = Value(1, 1, holder).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    // Has the same owner but is made by a shorthand, so both ways of creating a tween are covered.
    Tween shake = Tweens::ShakePosition(other->transform(), 1, Vec3(1)).OnKill([&] { ++calls; });
    Frames(2);
    world.Destroy(other);
    Frames(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(shake.IsActive());
    // Even an explicit Complete on the dead handle must not reach the callback. The 20 frames
    // after it run past both durations.
    tween.Complete();
    Frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, SetLinkBindsASecondOwner) {
    GameObject* panel = world.CreateGameObject("panel");
    GameObject* screen = world.CreateGameObject("screen");
    // The panel owns the tween and the screen is only linked, yet the death of either one ends it.
    Tween tween = Tweens::Scale(panel->transform(), 2, 1).SetLink(*screen);
    world.Destroy(screen);
    Frames(1);  // destruction takes effect at the end of this frame
    // Taken after the frame in which the screen dies, so later movement would show up as a
    // difference.
    const Vec3 scale = panel->transform().localScale();
    Frames(5);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(panel->transform().localScale(), scale);
    EXPECT_FALSE(panel->IsDestroying()) << "only the link went";
}

TEST_F(TweenTest, KillAllEndsEveryTweenOfAnObject) {
    GameObject* icon = world.CreateGameObject("icon");
    int kills = 0;
    Tweens::Scale(icon->transform(), 1.2f, 0.5f).OnKill([&] { ++kills; });
    Tweens::Rotate(icon->transform(), Vec3(0, 0, 25), 0.2f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
    Tween mine = Value(1, 1);
    Frames(2);
    Tweens::KillAll(icon->Id());
    // Only the scale tween has a counter. Unlike an owner's death, KillAll does raise OnKill.
    EXPECT_EQ(kills, 1);
    // The one left is the fixture owner's tween, which belongs to another object.
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    EXPECT_TRUE(mine.IsActive());
}

}  // namespace

namespace {

// The frame loop walks the service list, so a service may only join before the first frame.
TEST(TweenServiceSetup, JoinsTheWorldBeforeTheFirstFrameOnly) {
    World world;
    GameObject* icon = world.CreateGameObject("icon");
    world.Frame(0.1);
    // The tween would have to add the missing service, which is refused once a frame has run. The
    // refused call leaves no service behind.
    EXPECT_THROW(Tweens::Scale(icon->transform(), 2, 1), std::logic_error);
    EXPECT_EQ(world.GetService<TweenService>(), nullptr);
}

TEST(TweenServiceSetup, FirstTweenBeforeAnyFrameAddsTheService) {
    World world;
    GameObject* icon = world.CreateGameObject("icon");
    // No service exists yet, so creating the tween adds one, and the next frame already steps it.
    Tween grow = Tweens::Scale(icon->transform(), 2, 1);
    EXPECT_NE(world.GetService<TweenService>(), nullptr);
    world.Frame(0.1);
    EXPECT_TRUE(grow.IsPlaying());
}

}  // namespace
