/*
 * Steps a world in frames of 0.02 s to check a restartable timer and a cooldown system, then
 * checks the quality thresholds as a plain function without a world. Durations are chosen to pass
 * their 1 s limit only when earlier elapsed time was kept.
 */
#include <gtest/gtest.h>

#include "core/services/CooldownSystem.h"
#include "core/services/TimeCondition.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace {

class TimersTest : public ::testing::Test {
  protected:
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / 0.02 + 0.5); ++i) world.Frame(0.02);
    }
    engine::World world;
    // Its initializer uses world, so it must stay declared after it: members are built in
    // declaration order.
    engine::GameObject* object = world.CreateGameObject("timer");
};

TEST_F(TimersTest, TimeConditionCompletesAndAlwaysResetsElapsed) {
    auto* timer = object->AddComponent<TimeCondition>();
    timer->StopTiming();  // before the first start: nothing
    EXPECT_FALSE(timer->isStartTiming);
    int completions = 0;
    timer->OnAddListener([&] {
        ++completions;
        EXPECT_EQ(timer->GetRemainingTime(), 0);
        timer->ReStartTiming(1, false);
    });
    timer->ReStartTiming(1, false);
    Seconds(0.5);
    timer->ReStartTiming(1, false);  // keeps the elapsed time
    // 0.5 s and 0.6 s make 1.1 s, which passes the 1 s duration only because the second start kept
    // the first half second.
    Seconds(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(timer->isStartTiming) << "restarted from the completion action";
    EXPECT_LT(timer->timeCurrent, 0.2f) << "and from 0";
    timer->StopTiming();
    Seconds(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimersTest, CooldownsCountDownPauseAndLogThrowingUpdates) {
    struct Cool : Cooldown::ICooldown {
        std::string ID() const override { return "c"; }
        float CooldownDuration() const override { return 1; }
    } cool;
    auto* system = object->AddComponent<Cooldown::CooldownSystem>();
    int ends = 0;
    const uint64_t errors = engine::log::ErrorCount();
    system->PutOnCooldown(
        &cool, [](Cooldown::CooldownData&) { throw std::runtime_error("update broke"); }, [&] { ++ends; });
    Seconds(0.5);
    // Passing true holds the cooldown at about 0.5 s, so the next 2 s do not end it. Passing false
    // lets it run on, and 0.6 s more completes it, although its update callback throws.
    system->OnResetCoolDown(&cool, true);
    Seconds(2);
    EXPECT_EQ(ends, 0);
    EXPECT_GT(engine::log::ErrorCount(), errors);
    EXPECT_NE(engine::log::RecentErrors().back().find("-ID: c"), std::string::npos);
    system->OnResetCoolDown(&cool, false);
    Seconds(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(system->IsOnCooldown(&cool));
}

}  // namespace

#include "core/services/Launch.h"

TEST(Launch, QualityFollowsProcessorsAndMemory) {
    // The pairs sit on the edges: 6 processors reach level 2 at 4001 but not at 4000, and 3
    // processors reach level 1 at 2001 but not at 2000. Two processors stay at 0 even with 8000.
    const struct {
        int processors, memory, level;
    } cases[] = {{6, 4000, 1}, {6, 4001, 2}, {2, 8000, 0}, {3, 2001, 1}, {3, 2000, 0}, {8, 16000, 2}};
    for (const auto& c : cases) EXPECT_EQ(AutoChangeGraphics::QualityFor(c.processors, c.memory), c.level);
}
