/*
 * Checks how a sequence lays tweens, intervals and callbacks on one clock and then drives them as
 * a unit. The sequence is built first and then stepped in 0.05 s frames, with expected values read
 * off at chosen times. The timing helpers log start and end times from the sequence's own clock,
 * so a check can compare them with the planned timeline. The other tests look at the transform or
 * value that the children write.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {

class SequenceTest : public engine::testing::TweenFixture {
  protected:
    static constexpr double kFrame = 0.05;
    // A linear tween that records when, on the sequence's clock, it starts and completes.
    Tween Timed(const std::string& name, float seconds) {
        return Tweens::To(
                   *owner, [] { return 0.0f; }, [](float) {}, 1.0f, seconds)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { starts[name] = sequence.Elapsed(); })
            .OnComplete([this, name] { ends[name] = sequence.Elapsed(); });
    }
    // The event fell in the first frame at or after `seconds`.
    static void ExpectAt(const std::map<std::string, float>& events, const std::string& name,
                         double seconds) {
        // ASSERT only leaves this helper, not the calling test, but that is enough to keep at()
        // below from throwing on a name that was never recorded.
        ASSERT_TRUE(events.count(name)) << name;
        EXPECT_GE(events.at(name), seconds - 1e-5) << name;
        EXPECT_LT(events.at(name), seconds + kFrame) << name;
    }

    // Base class members are built before this one, so owner already exists here.
    Sequence sequence = Tweens::NewSequence(*owner);
    std::map<std::string, float> starts, ends;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayTheTimeline) {
    int callbacks = 0;
    // Before the prepend, a runs 0 to 1 with b beside it, the gap lasts to 1.5, c runs 1.5 to 2.5
    // and d sits at 0.25. PrependInterval then shifts everything by 0.5, which gives 3.0 in total.
    sequence.Append(Timed("a", 1))
        .Join(Timed("b", 0.5f))
        .AppendInterval(0.5f)
        .Append(Timed("c", 1))
        .Insert(0.25f, Timed("d", 0.25f))
        .AppendCallback([&] { ++callbacks; })
        .PrependInterval(0.5f);
    EXPECT_NEAR(sequence.Duration(), 3.0f, 1e-6f);
    for (int i = 0; i < 70; ++i) world.Frame(kFrame);
    ExpectAt(starts, "a", 0.5);
    ExpectAt(starts, "b", 0.5);
    ExpectAt(ends, "b", 1.0);
    ExpectAt(starts, "d", 0.75);
    ExpectAt(ends, "d", 1.0);
    ExpectAt(ends, "a", 1.5);
    ExpectAt(starts, "c", 2.0);
    ExpectAt(ends, "c", 3.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LaterTweenOfTheSameValueStartsWhereTheEarlierEnded) {
    Transform& t = object->transform();
    sequence.Append(Tweens::LocalMove(t, Vec3(2, 0, 0), 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(t, Vec3(2, 4, 0), 0.5f).SetEase(Ease::Linear));
    // 0.25 s is half of the first move, so x is 1. At 0.75 s the second move is halfway: y is 2,
    // and x stays 2 only because its start is read when it begins. A start read at build time
    // would give x = 1.
    for (int i = 0; i < 5; ++i) world.Frame(kFrame);
    EXPECT_NEAR(t.localPosition().x, 1, 1e-4f);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-6f) << "the second tween waits for its time";
    for (int i = 0; i < 10; ++i) world.Frame(kFrame);
    EXPECT_NEAR(t.localPosition().y, 2, 1e-4f);
    EXPECT_NEAR(t.localPosition().x, 2, 1e-6f);
}

TEST_F(SequenceTest, YoyoSequenceRunsItsTweensBackAndRewindsThem) {
    Transform& t = object->transform();
    int rewinds = 0;
    Tween grow = Tweens::Scale(t, 2, 0.5f).SetEase(Ease::Linear).OnRewind([&] { ++rewinds; });
    // One pass lasts 1 s, so the two loops take 2 s. The way back waits out the interval first,
    // then shrinks from 1.5 s on: scale 1.5 at 1.75 s and 1 at the end.
    sequence.Append(grow).AppendInterval(0.5f).SetLoops(2, LoopType::Yoyo);
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);  // 1.5 s: the way back is past its interval
    EXPECT_NEAR(t.localScale().x, 2, 1e-4f);
    for (int i = 0; i < 5; ++i) world.Frame(kFrame);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
    for (int i = 0; i < 6; ++i) world.Frame(kFrame);
    EXPECT_NEAR(t.localScale().x, 1, 1e-4f);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, SequenceIsControlledAsOneAndItsTweensAreNot) {
    Transform& t = object->transform();
    Tween move = Tweens::LocalMove(t, Vec3(1, 0, 0), 1).SetEase(Ease::Linear);
    // Without auto-kill the handles outlive Complete(), which the later IsComplete and Rewind
    // checks need.
    sequence.Append(move).SetAutoKill(false);
    move.Pause();  // refused: the sequence owns it
    for (int i = 0; i < 10; ++i) world.Frame(kFrame);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
    sequence.Pause();
    EXPECT_FALSE(move.IsPlaying());
    world.Frame(kFrame);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
    sequence.Complete();
    EXPECT_EQ(t.localPosition().x, 1);
    EXPECT_TRUE(move.IsComplete());
    sequence.Rewind();
    EXPECT_EQ(t.localPosition().x, 0);
    sequence.Append(Tweens::Scale(t, 2, 1));  // refused: it has started
    EXPECT_NEAR(sequence.Duration(), 1, 1e-6f);
}

TEST_F(SequenceTest, ChildWhoseTargetDiesLeavesTheSequenceRunning) {
    GameObject* coin = world.CreateGameObject("coin");
    int done = 0;
    sequence.Append(Tweens::Move(coin->transform(), Vec3(5), 0.5f)).Append(Value(1, 0.5f)).OnComplete([&] {
        ++done;
    });
    // One frame lets the move begin before its target goes. The remaining 30 frames cover the full
    // 1 s timeline, so the second child still gets its own slot.
    world.Frame(kFrame);
    world.Destroy(coin);
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    EXPECT_EQ(owner->value, 1);
    EXPECT_EQ(done, 1);
}

}  // namespace
