/*
 * Checks routines, timed calls, time scale and fixed steps by giving a World chosen frame lengths,
 * so no test waits for real time. Tests start work on an owner component, run a number of frames
 * and count what happened. A last test covers date conversion, which needs no world.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class TimeTest : public ::testing::Test {
  protected:
    // At the default length 50 frames make one second.
    void Frames(int n, double seconds = 0.02) {
        for (int i = 0; i < n; ++i) world.Frame(seconds);
    }
    World world;
    // Members are initialised in the order declared, so the world must stay above the object, and
    // the object above its owner.
    GameObject* object = world.CreateGameObject("owner");
    struct Plain : Component {};
    Plain* owner = object->AddComponent<Plain>();
};

// The count is held by reference across waits, so it must outlive the frames that resume the
// routine.
Routine CountEverySecond(int& count) {
    for (;;) {
        ++count;
        co_await Seconds(1);
    }
}

TEST_F(TimeTest, RoutineRunsAtOnceToItsFirstWaitThenOnScaledTime) {
    int count = 0;
    owner->StartRoutine(CountEverySecond(count));
    EXPECT_EQ(count, 1);
    // 49 frames are 0.98 s, just short of the wait; two more reach 1.02 s, which avoids relying on
    // exact rounding at 1.
    Frames(49);
    EXPECT_EQ(count, 1);
    Frames(2);
    EXPECT_EQ(count, 2);
    Time::SetTimeScale(0);
    Frames(200);
    EXPECT_EQ(count, 2) << "scaled time stands still at a time scale of 0";
}

TEST_F(TimeTest, RoutineStopsWhenItsObjectIsDeactivatedButTimedCallsGoOn) {
    int count = 0, invoked = 0;
    owner->StartRoutine(CountEverySecond(count));
    owner->InvokeRepeating([&] { ++invoked; }, 0.5f, 0.5f);
    object->SetActive(false);
    // 110 frames are 2.2 s: the call fires at 0.5, 1, 1.5 and 2, while a routine still running
    // would have counted to 3.
    Frames(110);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(invoked, 4);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(TimeTest, DelayedCallCountsRealTimeAndZeroWaitsForNextFrame) {
    int real = 0, scaled = 0, zero = 0;
    owner->DelayedCall(0.5f, [&] { ++real; });
    owner->Invoke([&] { ++scaled; }, 0.5f);
    owner->DelayedCall(0, [&] { ++zero; });
    Time::SetTimeScale(0);
    EXPECT_EQ(zero, 0);
    Frames(1);
    EXPECT_EQ(zero, 1);
    Frames(30);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TimeTest, TimeScaleZeroRunsNoPhysicsStepAndNegativeScaleStopsAtZero) {
    struct Stepper : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* stepper = object->AddComponent<Stepper>();
    Frames(10);  // starts in the first frame, then one 0.02 s step a frame
    EXPECT_EQ(stepper->steps, 10);
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0);
    Frames(10);
    EXPECT_EQ(stepper->steps, 10);
    // With the scale back at 1, only the zero step length holds the count at 10. Working through
    // elapsed time in steps of zero would never end.
    Time::SetFixedDeltaTime(0);
    Time::SetTimeScale(1);
    Frames(10);
    EXPECT_EQ(stepper->steps, 10);
}

Routine DestroysItsOwner(Component& self, bool& after) {
    co_await NextFrame();
    // Takes effect at the end of the frame, so the routine still reaches its next wait but is
    // never resumed.
    World::Current()->Destroy(&self.gameObject());
    co_await NextFrame();
    after = true;
}

TEST_F(TimeTest, ObjectDestroyedFromItsOwnRoutineAndTimerIsSafe) {
    bool after = false;
    owner->StartRoutine(DestroysItsOwner(*owner, after));
    GameObject* other = world.CreateGameObject("other");
    auto* otherOwner = other->AddComponent<Plain>();
    // Destroys the timer's own object at once, while its callback is still running.
    otherOwner->Invoke([&] { world.DestroyImmediate(other); }, 0);
    Ref<GameObject> ref(object), otherRef(other);
    Frames(5);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(otherRef);
    EXPECT_FALSE(after);
}

Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

// The exception passes through the co_await and ends this routine too, so stage stays at 1.
Routine Outer(int& stage) {
    stage = 1;
    co_await Throws();
    stage = 2;
}

TEST_F(TimeTest, AThrowInsideANestedRoutineIsLoggedAndEndsIt) {
    int stage = 0;
    const uint64_t errors = log::ErrorCount();
    owner->StartRoutine(Outer(stage));
    Frames(3);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST(Clock, DatesRoundTripAndIsoParses) {
    double seconds = 0;
    ASSERT_TRUE(WallClock::ParseIso("2026-12-29T23:59:30", seconds));
    const LocalDateTime t = WallClock::ToDateTime(seconds);
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 29);
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.second, 30);
    // Days count from Sunday as 0.
    EXPECT_EQ(t.dayOfWeek, 2);  // a Tuesday
    EXPECT_FALSE(WallClock::ParseIso("yesterday", seconds));
    EXPECT_FALSE(WallClock::ParseIso("2026-13-01T00:00", seconds));
}

}  // namespace
