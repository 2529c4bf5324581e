// The HP bar and the skill bar in a world: damage, death and taps.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "sidegames/battle/HPPresenter.h"
#include "sidegames/battle/SkillProgressPresenter.h"

namespace {

// Uses a bare world with just the tween and input services. The world owns the input service, and
// `input` is a borrowed pointer that lets tests press and lift fingers.
class BattleBarsTest : public ::testing::Test {
  protected:
    BattleBarsTest() {
        world.AddService<engine::TweenService>();
        input = &world.AddService<engine::Input>();
    }
    // Runs whole frames until the time is used up, so it can overshoot by part of a frame. For
    // example, 0.1 s at 1/15 s per frame takes two frames, or about 0.133 s.
    void Seconds(double seconds, double step = 1.0 / 60) {
        for (double t = 0; t < seconds; t += step) world.Frame(step);
    }
    template <typename Bar>
    Bar* MakeBar(const char* name) {
        // The image is added first, so it is already on the object when the bar is added.
        engine::GameObject* object = world.CreateGameObject(name);
        object->AddComponent<engine::Image>();
        return object->AddComponent<Bar>();
    }

    engine::World world;
    engine::Input* input = nullptr;
};

TEST_F(BattleBarsTest, DamageTakesAtMostTheHpLeftAndTheBarDiesOnce) {
    auto* bar = MakeBar<HPPresenter>("HP");
    bar->progressType = Base::UI::ProgressType::HP;
    bar->effectTime = 0.2f;
    int deaths = 0;
    bar->SetDeadAction([&deaths] { ++deaths; });
    bar->Initialize(50, 0, 50);
    world.Frame(1.0 / 60);

    bar->TakeDamage(20);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar->currentValue, 30);
    // With 30 HP left, a hit of 500 has to stop at 0 and not run on to -470.
    bar->TakeDamage(500);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar->currentValue, 0);
    EXPECT_TRUE(bar->isDead);
    EXPECT_EQ(deaths, 1);
    // A dead bar, a hit of nothing and a negative hit change nothing and never heal.
    for (int damage : {10, 0, -15}) {
        bar->TakeDamage(damage);
        Seconds(0.5);
        EXPECT_FLOAT_EQ(bar->currentValue, 0) << damage;
    }
    EXPECT_EQ(deaths, 1);
}

TEST_F(BattleBarsTest, EachTapChargesOnceAtAnyFrameRate) {
    // The slowest rate gives two frames per press below and the fastest about twelve. A charge
    // counted per frame held, and not per press, would give different totals.
    for (double step : {1.0 / 120, 1.0 / 60, 1.0 / 15}) {
        auto* bar = MakeBar<TapToChargeSkill>("Skill");
        bar->progressType = Base::UI::ProgressType::LOADING;
        bar->effectTime = 0.01f;
        bar->tapCharge = 10;
        int full = 0;
        world.Frame(step);
        bar->fullChargeAction = [&full] { ++full; };
        bar->Initialize(100, 0, 0);
        // Four taps of 10 make 40.
        for (int tap = 0; tap < 4; ++tap) {
            input->FingerDown(0, {100, 100});
            Seconds(0.1, step);
            input->FingerUp(0, {100, 100});
            Seconds(0.1, step);
        }
        EXPECT_FLOAT_EQ(bar->currentValue, 40) << "frame " << step;
        // Eight more taps would make 120. The bar is full at the sixth, and the two left over must
        // not fire the full-charge action again.
        for (int tap = 0; tap < 8; ++tap) {
            input->FingerDown(0, {100, 100});
            Seconds(0.05, step);
            input->FingerUp(0, {100, 100});
            Seconds(0.05, step);
        }
        Seconds(0.2, step);
        EXPECT_EQ(full, 1) << "frame " << step;
        EXPECT_FALSE(bar->gameObject().activeSelf());
        world.Destroy(&bar->gameObject());
        world.Frame(step);
    }
}

}  // namespace
