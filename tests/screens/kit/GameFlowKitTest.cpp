/*
 * Exercises three parts of the screens kit: the match flow that turns Observer topics into
 * callbacks, the weighted draws of the gacha controller, and the reward for time away with its
 * popup. The flow and gacha fixtures put a single component into a bare world, while the offline
 * tests use the popup fixture. Win, lose and pause are read through static calls, so they belong
 * to no single flow object. Draws are random, so their tests repeat them and check shares, sets or
 * bounds, or give all the weight to one entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/bus/Observer.h"
#include "core/data/CalcUtils.h"
#include "core/ui/PopupFixture.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "screens/kit/BaseGameFlow.h"
#include "screens/kit/GachaSystemController.h"
#include "screens/kit/OfflineReward.h"
#include "screens/kit/OfflineRewardPopup.h"

namespace {

using Base::Gacha::GachaSystemController;
using Base::Gacha::IGachaItem;
using Base::Gacha::IGachaPool;
using Base::Gacha::GachaData::GachaPoolData;
using Zendrik::GameFlow::BaseGameFlow;

// A match that writes down what the flow told it.
class RecordingFlow : public BaseGameFlow {
  public:
    // Keeps order and repeats, so a test sees what the flow passed on and also what it held back.
    std::vector<std::string> calls;
    // None of these overrides calls its base version, so the flow must set the state behind IsWin
    // and IsPause outside these hooks.
    void OnWin() override { calls.push_back("win"); }
    void OnDraw() override { calls.push_back("draw"); }
    void OnLose() override { calls.push_back("lose"); }
    void OnQuit() override { calls.push_back("quit"); }
    void OnContinue() override { calls.push_back("continue"); }
};

class GameFlowTest : public ::testing::Test {
  protected:
    // No frame runs before the first topic is sent, so the flow must be listening as soon as it is
    // added.
    GameFlowTest() { flow = world.CreateGameObject("Match")->AddComponent<RecordingFlow>(); }
    static void Send(const char* topic) { Observer::Instance().Notify(topic); }
    engine::World world;
    // Belongs to its game object and dangles once that object is destroyed.
    RecordingFlow* flow = nullptr;
};

TEST_F(GameFlowTest, TheFirstResultOfAMatchStandsUntilTheResultsAreForgotten) {
    Send(BaseGameFlow::kWin);
    Send(BaseGameFlow::kLose);
    Send(BaseGameFlow::kDraw);
    // Lose and draw arrived after the win, and neither may reach the hooks or change the stored
    // result.
    EXPECT_EQ(flow->calls, std::vector<std::string>{"win"});
    EXPECT_TRUE(BaseGameFlow::IsWin());
    EXPECT_FALSE(BaseGameFlow::IsLose());

    flow->ResetAll({});
    Send(BaseGameFlow::kLose);
    // The record is not cleared by the reset, so the old win is still in front of the new result.
    EXPECT_EQ(flow->calls, (std::vector<std::string>{"win", "lose"}));
    EXPECT_TRUE(BaseGameFlow::IsLose());
}

TEST_F(GameFlowTest, PauseStopsTimeAndPhysicsAndContinueRestoresBoth) {
    Send(BaseGameFlow::kPause);
    EXPECT_TRUE(BaseGameFlow::IsPause());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0);
    world.Frame(1.0 / 60);  // a frame with no physics step and a zero step must run
    Send(BaseGameFlow::kContinue);
    EXPECT_EQ(flow->calls, std::vector<std::string>{"continue"});
    EXPECT_FALSE(BaseGameFlow::IsPause());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // Putting back the time scale alone would leave physics with a step of zero.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), BaseGameFlow::kNormalFixedStep);
}

TEST_F(GameFlowTest, AResultOrAQuitEndsThePause) {
    Send(BaseGameFlow::kPause);
    Send(BaseGameFlow::kQuitGame);
    EXPECT_FALSE(BaseGameFlow::IsPause());
    Send(BaseGameFlow::kPause);
    Send(BaseGameFlow::kDraw);
    EXPECT_FALSE(BaseGameFlow::IsPause());
    // No "continue" appears although the pause ended twice. The draw is still accepted after the
    // quit, so a quit does not count as a result.
    EXPECT_EQ(flow->calls, (std::vector<std::string>{"quit", "draw"}));
}

TEST_F(GameFlowTest, ADestroyedFlowForgetsTheResultAndHearsNoMore) {
    Send(BaseGameFlow::kWin);
    // Immediate destruction, so the checks need no frame in between. From here on flow must not be
    // used, which is why only static calls follow.
    world.DestroyImmediate(&flow->gameObject());
    EXPECT_FALSE(BaseGameFlow::IsWin());
    // Zero observers also means that no earlier test left one behind. A topic the flow starts to
    // listen to belongs in this list too.
    for (const char* topic : {BaseGameFlow::kWin, BaseGameFlow::kDraw, BaseGameFlow::kLose,
                              BaseGameFlow::kQuitGame, BaseGameFlow::kPause, BaseGameFlow::kContinue})
        EXPECT_EQ(Observer::Instance().CountObservers(topic), 0u) << topic;
}

// An item that is nothing but its weight, so draws can be tested without the data tables.
struct Weighted : IGachaItem {
    explicit Weighted(float r) : rate(r) {}
    float rate;
    float GetRate() const override { return rate; }
};
struct Pool : IGachaPool {
    explicit Pool(int n) : count(n) {}
    int count;
    int GetPoolCount() const override { return count; }
};

class GachaTest : public ::testing::Test {
  protected:
    GachaTest() { gacha = world.CreateGameObject("Gacha")->AddComponent<GachaSystemController>(); }
    engine::World world;
    GachaSystemController* gacha = nullptr;
};

TEST_F(GachaTest, AnItemOfWeightZeroIsNeverDrawnAndTheOthersShareByWeight) {
    std::vector<std::shared_ptr<IGachaItem>> items = {
        std::make_shared<Weighted>(1), std::make_shared<Weighted>(0), std::make_shared<Weighted>(3)};
    std::map<IGachaItem*, int> drawn;
    constexpr int kDraws = 4000;
    // Items are counted by address, which works because the draw hands back one of the listed
    // pointers.
    for (int i = 0; i < kDraws; ++i) ++drawn[gacha->GetRandomItem(items).get()];
    EXPECT_EQ(drawn[items[1].get()], 0);
    // The weights add up to 4, so 4000 draws should give about 1000 and 3000. The usual spread is
    // some 27 draws, which makes a chance miss of the 200 margin practically impossible.
    EXPECT_NEAR(drawn[items[0].get()], kDraws / 4, kDraws / 20);
    EXPECT_NEAR(drawn[items[2].get()], kDraws * 3 / 4, kDraws / 20);

    std::set<int> indices;
    for (int i = 0; i < 500; ++i) indices.insert(gacha->GetRandomIndexItem({1, 0, 1}));
    EXPECT_EQ(indices, (std::set<int>{0, 2}));
}

TEST_F(GachaTest, AnEmptyListDrawsNothing) {
    EXPECT_EQ(gacha->GetRandomItem({}), nullptr);
    // Index 0 would be a real item, so an empty list answers -1.
    EXPECT_EQ(gacha->GetRandomIndexItem({}), -1);
}

TEST_F(GachaTest, RangeTextsReadOneValueOrARangeAndZeroForAnythingElse) {
    struct Case {
        const char* text;
        int amount;  // -1: a draw from the range below
        int minimum;
    };
    // The whole text must be a number, so "3a" gives 0 and not 3, while spaces around it are
    // allowed. "2-y" shows the difference between the two readers: the minimum needs just the part
    // before the dash and gives 2, but the draw needs both ends and gives 0.
    const Case cases[] = {{"3", 3, 3},   {"2-4", -1, 2}, {"3a", 0, 0}, {"", 0, 0},
                          {"x-4", 0, 0}, {"2-y", 0, 2},  {" 7 ", 7, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(GachaSystemController::GetMinAmountByLimit(c.text), c.minimum) << c.text;
        if (c.amount >= 0) {
            EXPECT_EQ(GachaSystemController::GetAmountByLimit(c.text), c.amount) << c.text;
        }
    }
    // Both ends of the range can be drawn; 300 draws miss one of three values with almost no
    // chance.
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(GachaSystemController::GetAmountByLimit("2-4"));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));

    EXPECT_FLOAT_EQ(GachaSystemController::GetValueByLimit("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(GachaSystemController::GetValueByLimit("1.5x"), 0);
    EXPECT_FLOAT_EQ(GachaSystemController::GetMinValueByLimit("0.25-9"), 0.25f);
    // Fractions can fall anywhere in the range, so the bounds are checked and not a set of values.
    for (int i = 0; i < 200; ++i) {
        const float value = GachaSystemController::GetValueByLimit("1.5-2.5");
        EXPECT_GE(value, 1.5f);
        EXPECT_LE(value, 2.5f);
    }
}

TEST_F(GachaTest, PoolIndexSkipsEmptyPools) {
    Pool empty(0), two(2), five(5);
    EXPECT_EQ(GachaSystemController::GetTotalPool({&empty, &two, &five}), 7);
    // With every pool empty the answer is 0, which is also a real index, so the result alone does
    // not tell that there was nothing to draw.
    EXPECT_EQ(GachaSystemController::GetPoolIndex({&empty, &empty}), 0);
    std::set<int> seen;
    // The empty pools sit at 0 and 2, so the answers 1 and 3 show that the index counts the list
    // as given, empty pools included.
    for (int i = 0; i < 200; ++i)
        seen.insert(GachaSystemController::GetPoolIndex({&empty, &two, &empty, &five}));
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
}

TEST_F(GachaTest, ARewardComesFromThePoolDrawThroughTheItemTable) {
    // G_Gold has weight 0, so the draw is certain to be G_Gem and the reward can be compared
    // exactly.
    gacha->_gachaPoolDataReader->pools["Chest"] = {std::make_shared<GachaPoolData>("G_Gold", 0),
                                                   std::make_shared<GachaPoolData>("G_Gem", 1)};
    gacha->_gachaItemDataReader->gachaItems["G_Gem"] = {"G_Gem", "Rare", "Gem:5"};
    EXPECT_EQ(gacha->GetRewardByPoolId("Chest"), "Gem:5");
    EXPECT_EQ(gacha->GetRewardByPoolId("NoSuchPool"), "");
    gacha->_gachaPoolDataReader->pools["Broken"] = {std::make_shared<GachaPoolData>("G_Unknown", 1)};
    EXPECT_EQ(gacha->GetRewardByPoolId("Broken"), "")
        << "an entry without an item gives nothing, not a crash";
}

class OfflineKitTest : public popuptest::PopupFixture {};

TEST_F(OfflineKitTest, TimeAwayIsWholeMinutesUpToEightHours) {
    auto* reward =
        world->CreateGameObject("Offline")->AddComponent<Base::Feature_Game::Offline::OfflineReward>();
    // Relies on no time being stored yet when the test begins; text that is not a date must read
    // the same way.
    EXPECT_EQ(reward->GetOffsetTime(), TimeSpan{}) << "nothing stored reads as no time away";
    engine::PlayerPrefs::SetString(Base::Feature_Game::Offline::OfflineReward::LAST_TIME, "garbage");
    EXPECT_EQ(reward->GetOffsetTime(), TimeSpan{});

    const engine::LocalDateTime earlier =
        engine::WallClock::ToDateTime(DateTime::Now().ToLocalSeconds() - 95.5 * 60);
    engine::PlayerPrefs::SetString(
        Base::Feature_Game::Offline::OfflineReward::LAST_TIME,
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", earlier.year, earlier.month, earlier.day,
                    earlier.hour, earlier.minute, earlier.second));
    // The stored text drops the fraction of a second, so the margin is 0.02 minutes, or 1.2 s.
    EXPECT_NEAR(reward->GetOffsetTime().TotalMinutes(), 95.5, 0.02);
    // Half a minute is cut off, not rounded: 95.5 gives 95. Three days are 4320 minutes and stop
    // at 480, and ten minutes into the future give 0, not -10.
    EXPECT_FLOAT_EQ(reward->GetOfflineReward(reward->GetOffsetTime()), 95);
    EXPECT_FLOAT_EQ(reward->GetOfflineReward(TimeSpan::FromSeconds(3 * 86400)), 480);
    EXPECT_FLOAT_EQ(reward->GetOfflineReward(TimeSpan::FromSeconds(-600)), 0) << "a clock set back";
}

TEST_F(OfflineKitTest, ThePopupShowsTheRewardAndTheAdDoublesItAndCloses) {
    using Base::Feature_Game::Offline::OfflineRewardData;
    using Base::Feature_Game::Offline::OfflineRewardPopup;
    // The popup writes into these two texts, so they are built as part of its registration, before
    // it is first shown.
    RegisterPopup<OfflineRewardPopup>({.extra = [](engine::GameObject& root) {
        auto* popup = root.GetComponent<OfflineRewardPopup>();
        popup->rewardText = engine::CreateUiObject("Reward", &root.transform())->AddComponent<engine::Text>();
        popup->descriptionText =
            engine::CreateUiObject("About", &root.transform())->AddComponent<engine::Text>();
    }});
    OfflineRewardPopup* popup = popups->ShowPopup<OfflineRewardPopup>(OfflineRewardData{1250, "1h 35m"});
    ASSERT_NE(popup, nullptr);
    Seconds(0.5);
    EXPECT_EQ(popup->descriptionText->text, "You were absent 1h 35m");
    // Compared through the same formatter, so a change of number format does not break this test.
    EXPECT_EQ(popup->rewardText->text, CalcUtils::FormatNumber(1250));
    // Called directly in place of a watched ad: 1250 becomes 2500 at once, and the closing gets
    // half a second to run.
    popup->OnAdsResult();
    EXPECT_FLOAT_EQ(popup->MoneyCollect(), 2500);
    Seconds(0.5);
    EXPECT_FALSE(Shown(popup));
}

}  // namespace
