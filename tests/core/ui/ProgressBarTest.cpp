/*
 * Steps progress bars through simulated frames and checks the image fill, the stored value and the
 * number of completion callbacks. The fixture's world owns the tween service, so a bar's fill
 * moves only while a test calls Frame or Seconds, apart from what a call on the bar changes at
 * once. Tests initialise a bar with maximum, minimum and current value, in that order, then change
 * it and wait just over the one second an animated change takes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/LevelProgressController.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Base::UI::LevelProgressController;
using Base::UI::ProgressController;
using Base::UI::ProgressType;

constexpr double kFrame = 1.0 / 60;

// A bar that counts its arrivals.
class CountingBar : public ProgressController {
  public:
    // Copies the value at the moment of the callback, so a test can tell whether a new value was
    // stored before or after the old change completed.
    void OnCompleteUpdateProgress() override {
        ++completions;
        valueAtCompletion = currentValue;
    }
    int completions = 0;
    float valueAtCompletion = -1;
};

class ProgressBarTest : public ::testing::Test {
  protected:
    // The image is in place before the bar is added, and one frame passes before the bar is
    // returned, so tests start with components that have been through a world update.
    template <typename T>
    T* MakeBar(ProgressType type) {
        engine::GameObject* object = engine::CreateUiObject("Bar", nullptr);
        auto* image = object->AddComponent<engine::Image>();
        image->type = engine::Image::Type::Filled;
        T* bar = object->AddComponent<T>();
        bar->progressType = type;
        Frame();
        return bar;
    }
    void Frame() { world.Frame(kFrame); }
    void Seconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.55 s is 33 frames, even if the
        // division lands slightly below 33.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Frame();
    }
    static float Fill(ProgressController* bar) { return bar->ProgressImage()->fillAmount; }

    engine::World world;
    // Must stay below world, because members are initialised in declaration order and this
    // initialiser uses it.
    engine::TweenService& tweens = world.AddService<engine::TweenService>();
};

TEST_F(ProgressBarTest, AServiceRingFillsInItsEffectTimeAndArrivesOnce) {
    auto* ring = MakeBar<CountingBar>(ProgressType::LOADING);
    ring->Initialize(1, 0, 0);
    EXPECT_EQ(Fill(ring), 0);
    ring->AddProgress(1, false);
    Seconds(0.5);
    EXPECT_NEAR(Fill(ring), 0.5f, 0.02f) << "linear by default";
    EXPECT_EQ(ring->completions, 0);
    Seconds(0.55);
    EXPECT_EQ(Fill(ring), 1);
    EXPECT_EQ(ring->completions, 1);
    EXPECT_EQ(ring->CurrentValue(), 1);
}

// The fill is clamped to 0..1 but the value is not: 90 + 50 is stored as 140 on a full bar. HP
// bars subtract the amount, so 200 - 50 gives 150 and a fill of 150 / 200 = 0.75.
struct AddCase {
    const char* name;
    ProgressType type;
    float max, min, current, add;
    float fill;  // where the bar ends
    float value;
};

class AddProgress : public ProgressBarTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddProgress, LoadingBarsFillUpToFullAndHpBarsEmptyDownToNothing) {
    const AddCase& c = GetParam();
    auto* bar = MakeBar<CountingBar>(c.type);
    bar->Initialize(c.max, c.min, c.current);
    bar->AddProgress(c.add, false);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Fill(bar), c.fill);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), c.value);
    EXPECT_EQ(bar->completions, c.add == 0 ? 0 : 1) << "adding nothing makes no tween";
}

INSTANTIATE_TEST_SUITE_P(
    Bars, AddProgress,
    ::testing::Values(AddCase{"LoadingFills", ProgressType::LOADING, 100, 0, 20, 30, 0.5f, 50},
                      AddCase{"LoadingStopsAtFull", ProgressType::LOADING, 100, 0, 90, 50, 1, 140},
                      AddCase{"HpDrops", ProgressType::HP, 200, 0, 200, 50, 0.75f, 150},
                      AddCase{"HpStopsAtEmpty", ProgressType::HP, 100, 0, 30, 50, 0, -20},
                      AddCase{"NothingAdded", ProgressType::HP, 100, 0, 40, 0, 0.4f, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressBarTest, ACheckedAddTowardsTheSameFillLeavesTheRunningTweenAloneAnUncheckedOneRestartsIt) {
    // Both adds aim at a full bar, as 110 and 130 exceed 100. The checked add leaves the first
    // tween to finish at 1.0 s, before the look at 1.05 s. The unchecked one starts a new second
    // at 0.5 s, so it completes at 1.5 s, between the two looks.
    for (const bool isCheck : {true, false}) {
        auto* bar = MakeBar<CountingBar>(ProgressType::LOADING);
        bar->Initialize(100, 0, 90);
        bar->AddProgress(20, false);  // to full
        Seconds(0.5);
        bar->AddProgress(20, isCheck);  // still to full
        Seconds(0.55);
        EXPECT_EQ(bar->completions, isCheck ? 1 : 0) << isCheck;
        Seconds(0.5);
        EXPECT_EQ(bar->completions, 1) << isCheck;
        EXPECT_EQ(Fill(bar), 1);
    }
}

TEST_F(ProgressBarTest, TheLevelBarRunsItsEndActionOnceAtFullAndAgainOnlyAfterInitialize) {
    auto* level = MakeBar<LevelProgressController>(ProgressType::LOADING);
    int ends = 0;
    level->SetUpgradeLevel([&] { ++ends; });
    level->Initialize(300, 100, 100);  // this level at 100 experience, the next at 300
    EXPECT_EQ(Fill(level), 0);
    // The fill is measured from the minimum: (200 - 100) / (300 - 100) = 0.5.
    level->SetProgress(200, true);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Fill(level), 0.5f);
    EXPECT_EQ(ends, 0);
    level->SetProgress(300, true);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Fill(level), 1);
    EXPECT_EQ(ends, 1);
    level->SetProgress(300, true);
    Seconds(1.1);
    EXPECT_EQ(ends, 1) << "stopped until initialised again";
    level->Initialize(600, 300, 300);
    EXPECT_EQ(Fill(level), 0);
    level->SetProgress(600, true);
    Seconds(1.1);
    EXPECT_EQ(ends, 2);
}

TEST_F(ProgressBarTest, AnAnimatedSetWhileATweenRunsFinishesItAtOnceSeeingTheNewValueThenAnimates) {
    auto* bar = MakeBar<CountingBar>(ProgressType::LOADING);
    bar->Initialize(100, 0, 0);
    bar->SetProgress(40, true);
    Seconds(0.3);
    // The new value is stored before the running tween is completed, so the callback sees 100
    // while the fill shows the old target, 0.4. The next tween covers 0.4 to 1 and passes 0.7
    // halfway.
    bar->SetProgress(100, true);
    EXPECT_EQ(bar->completions, 1) << "the running change completed in the call";
    EXPECT_EQ(bar->valueAtCompletion, 100);
    EXPECT_FLOAT_EQ(Fill(bar), 0.4f);
    Seconds(0.5);
    EXPECT_NEAR(Fill(bar), 0.7f, 0.02f);
    Seconds(0.55);
    EXPECT_EQ(Fill(bar), 1);
    EXPECT_EQ(bar->completions, 2);

    auto* level = MakeBar<LevelProgressController>(ProgressType::LOADING);
    int ends = 0;
    level->SetUpgradeLevel([&] { ++ends; });
    level->Initialize(100, 0, 0);
    level->SetProgress(50, true);
    Seconds(0.3);
    // The interrupted change aimed only at 50, but its completion already sees 100, the maximum,
    // and so ends the level.
    level->SetProgress(100, true);
    EXPECT_EQ(ends, 1) << "the level bar ends its level at once";
}

TEST_F(ProgressBarTest, AnInstantSetShowsAtOnceAndLeavesARunningTweenToFinish) {
    auto* bar = MakeBar<CountingBar>(ProgressType::LOADING);
    bar->Initialize(100, 0, 0);
    bar->SetProgress(80, true);
    Seconds(0.3);
    // The instant set raises no completion of its own; the single one counted below belongs to the
    // tween towards 80.
    bar->SetProgress(20, false);
    EXPECT_FLOAT_EQ(Fill(bar), 0.2f);
    Seconds(0.8);
    EXPECT_FLOAT_EQ(Fill(bar), 0.8f) << "the tween went on to its end";
    EXPECT_EQ(bar->completions, 1);
}

TEST_F(ProgressBarTest, StopRewindsTheTweenAndPauseHoldsItUntilPlay) {
    auto* bar = MakeBar<CountingBar>(ProgressType::LOADING);
    bar->Stop();
    bar->Pause();
    bar->Play();  // no tween yet: nothing to do
    bar->Initialize(100, 0, 0);
    bar->AddProgress(50, false);
    Seconds(0.5);
    bar->Pause();
    const float held = Fill(bar);
    Seconds(0.5);
    EXPECT_EQ(Fill(bar), held);
    // Paused time does not count: 0.5 s before the pause and 0.6 s after it make up the full
    // second.
    bar->Play();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Fill(bar), 0.5f);
    bar->AddProgress(50, false);
    Seconds(0.3);
    bar->Stop();
    EXPECT_FLOAT_EQ(Fill(bar), 0.5f) << "back to where that change started";
}

TEST_F(ProgressBarTest, ABarWithoutARangeReadsFullAtItsMaximumInsteadOfDividingByZero) {
    auto* bar = MakeBar<LevelProgressController>(ProgressType::LOADING);
    // Maximum and minimum are equal, so the plain formula would be 0 / 0. The fill is instead 1 at
    // or above the maximum and 0 below it.
    bar->Initialize(50, 50, 50);
    EXPECT_EQ(Fill(bar), 1);
    bar->Initialize(50, 50, 10);
    EXPECT_EQ(Fill(bar), 0);
    bar->SetProgress(60, true);
    Seconds(1.1);
    EXPECT_TRUE(std::isfinite(Fill(bar)));
    EXPECT_EQ(Fill(bar), 1);
}

}  // namespace
