/*
 * Checks how the HUD's currency counters follow the saved balances. A reward writes to the record
 * at once, but a counter moves only when its topic is notified, either directly or by icons that
 * land on it. The counter then rolls from the value it shows to the stored one, in green for a
 * gain and in red otherwise. RewardFactory turns a name or a type into the reward that pays and
 * flies the icons. The last test follows the same path for experience stars and the level bar.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "../HudFixture.h"
#include "core/bus/Observer.h"
#include "core/data/CalcUtils.h"
#include "screens/hud/CurrencyPresenter.h"
#include "screens/hud/RewardFactory.h"
#include "world/progression/CharactersMainInfomation.h"

namespace hudtest {
namespace {

class CurrencyTest : public HudFixture {
  protected:
    // Finds a counter by its type. The tests use the result unchecked, so the HUD of the fixture
    // must hold one of each type they ask for.
    template <typename P>
    P* Presenter() const {
        return world->FindObjectOfType<P>();
    }
    static std::string Shown(const CurrencyPresenter* presenter) { return presenter->currencyText->text; }
};

TEST_F(CurrencyTest, CountersStartAtTheStoredBalances) {
    EXPECT_EQ(Shown(Presenter<MoneyPresenter>()), "80");
    EXPECT_EQ(Shown(Presenter<GemPresenter>()), "0");
    EXPECT_EQ(Shown(Presenter<AbilityTokenPresenter>()), "0");
}

TEST_F(CurrencyTest, ACounterRollsToTheNewBalanceInGreenAndGetsItsLookBack) {
    auto* cash = Presenter<MoneyPresenter>();
    const engine::Color colour = cash->currencyText->color;
    saves->MoneyLocalData()->AddCurrency(1000);
    Frame();
    EXPECT_EQ(Shown(cash), "80") << "the record alone does not move the counter";
    Observer::Instance().Notify(ObserverKey::MONEY_CHANGED);
    // A quarter of a second falls inside the roll, so the value lies strictly between 80 and 1080
    // and the text is still green and enlarged.
    Seconds(0.25);
    EXPECT_GT(cash->lastCurrency, 80);
    EXPECT_LT(cash->lastCurrency, 1080);
    EXPECT_EQ(cash->currencyText->color.g, 1);
    EXPECT_EQ(cash->currencyText->color.r, 0);
    EXPECT_GT(cash->currencyText->transform().localScale().x, 1.2f);
    // 0.6 s after the notification the roll is over, and both colour and scale must be back.
    Seconds(0.35);
    EXPECT_EQ(cash->lastCurrency, 1080);
    EXPECT_EQ(Shown(cash), CalcUtils::FormatNumber(1080));
    EXPECT_EQ(cash->currencyText->color.r, colour.r);
    EXPECT_FLOAT_EQ(cash->currencyText->transform().localScale().x, 1);
}

TEST_F(CurrencyTest, ANotificationWithoutAChangeFlashesRed) {
    auto* gems = Presenter<GemPresenter>();
    // The gem balance is still 0. No gain counts as a loss for the colour, so the text turns red
    // although the number stays.
    Observer::Instance().Notify(ObserverKey::UPDATE_GEM_INFOR);
    Seconds(0.1);
    EXPECT_EQ(gems->currencyText->color.r, 1);
    EXPECT_EQ(gems->currencyText->color.g, 0);
    EXPECT_EQ(Shown(gems), "0");
}

TEST_F(CurrencyTest, AChangeDuringARollRestartsItFromTheValueShown) {
    auto* cash = Presenter<MoneyPresenter>();
    saves->MoneyLocalData()->AddCurrency(100);
    Observer::Instance().Notify(ObserverKey::MONEY_CHANGED);
    Seconds(0.25);
    // lastCurrency is the value on show at this moment, not the balance the roll was heading for.
    const int midway = cash->lastCurrency;
    ASSERT_GT(midway, 80);
    ASSERT_LT(midway, 180);
    saves->MoneyLocalData()->AddCurrency(-150);  // spends: 30 left
    Observer::Instance().Notify(ObserverKey::MONEY_CHANGED);
    // One frame into the new roll the value may not have moved yet, so it may equal midway. A roll
    // that began at the old goal of 180 would be above it.
    Frame();
    EXPECT_LE(cash->lastCurrency, midway) << "from the value shown, down toward the new balance";
    EXPECT_EQ(cash->currencyText->color.r, 1);
    Seconds(0.6);
    EXPECT_EQ(cash->lastCurrency, 30);
}

// One reward by name and amount, with the three balances expected afterwards. They start from 80
// cash, no gems and no tokens.
struct GrantCase {
    const char* name;
    int amount;
    int cash, gems, tokens;
};

class Grants : public CurrencyTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(Grants, ARewardAddsToItsOwnRecordAndNeverBelowZero) {
    std::unique_ptr<IReward> reward = RewardFactory::GetReward(GetParam().name);
    EXPECT_TRUE(reward->Reward(GetParam().amount));
    // The three records are compared in each case, so a reward that paid into the wrong one would
    // fail too.
    EXPECT_EQ(saves->MoneyLocalData()->data, GetParam().cash);
    EXPECT_EQ(saves->GemLocalData()->data, GetParam().gems);
    EXPECT_EQ(saves->AbilityCoinLocalData()->data, GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(Rewards, Grants,
                         ::testing::Values(GrantCase{"Cash", 20, 100, 0, 0}, GrantCase{"Gem", 5, 80, 5, 0},
                                           GrantCase{"Token", 3, 80, 0, 3},
                                           GrantCase{"Cash", -500, 0, 0, 0}));  // spends, floored at 0

TEST_F(CurrencyTest, BadRewardNamesTypesAndAmountsGrantNothing) {
    EXPECT_THROW(RewardFactory::GetReward("cash"), std::invalid_argument) << "names are exact";
    EXPECT_THROW(RewardFactory::GetReward("Diamond"), std::invalid_argument);
    // The exception is caught by hand because its message is checked as well as its type.
    try {
        RewardFactory::GetReward(static_cast<RewardType>(7));
        ADD_FAILURE() << "no reward of type 7";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Unknown reward type 7");
    }
    // An amount travels as a value of any type. A string or an empty value is not a whole number,
    // so the reward returns false and the balance stays at 0.
    EXPECT_FALSE(RewardFactory::GetReward(RewardType::Gem)->Reward(std::string("5")));
    EXPECT_FALSE(RewardFactory::GetReward(RewardType::Gem)->Reward(std::any()));
    EXPECT_EQ(saves->GemLocalData()->data, 0);
}

TEST_F(CurrencyTest, TheCounterMovesWhenTheFirstFlyingIconLands) {
    auto* cash = Presenter<MoneyPresenter>();
    std::unique_ptr<IReward> reward = RewardFactory::GetReward(RewardType::Cash);
    ASSERT_TRUE(reward->Reward(70));
    reward->ShowEffect(70, {540, 960, 0});
    EXPECT_EQ(parts.money->IconsInFlight(), MoneyManager::kMaxIcons) << "at most 50 icons";
    Frame();
    // The record already holds 150, but no icon has landed, so the counter still shows 80.
    EXPECT_EQ(cash->lastCurrency, 80);
    // With the time scale at 0 the icons still land, and the counter's roll is checked only after
    // the scale is back at 1.
    tutorial->ChangeTimeScale(0, 0);  // the icons fly in real time
    Seconds(MoneyManager::kFlightSeconds + 0.1);
    EXPECT_GT(parts.money->IconsInFlight(), 0);
    tutorial->ChangeTimeScale(1, 0.02f);
    Seconds(0.6);
    EXPECT_EQ(cash->lastCurrency, 150);
    Seconds(2.5);
    EXPECT_EQ(parts.money->IconsInFlight(), 0);
}

TEST_F(CurrencyTest, GemAndTokenBurstsAreSizedByThreeAndTellTheirOwnCounters) {
    ASSERT_TRUE(RewardFactory::GetReward("Gem")->Reward(4));
    ASSERT_TRUE(RewardFactory::GetReward("Token")->Reward(2));
    RewardFactory::GetReward("Gem")->ShowEffect(4, {0, 0, 0});
    // Three icons per unit: 4 gems give 12, and 2 tokens add 6 to make 18.
    EXPECT_EQ(parts.money->IconsInFlight(), 12);
    RewardFactory::GetReward("Token")->ShowEffect(2, {0, 0, 0});
    EXPECT_EQ(parts.money->IconsInFlight(), 18);
    // The limit of 50 holds for each burst and not for the total in flight. ShowEffect alone pays
    // nothing, so the gem counter ends at 4 despite this burst of 1000.
    RewardFactory::GetReward("Gem")->ShowEffect(1000, {0, 0, 0});
    EXPECT_EQ(parts.money->IconsInFlight(), 18 + MoneyManager::kMaxIcons) << "a big grant flies at most 50";
    Seconds(3);
    EXPECT_EQ(Presenter<GemPresenter>()->lastCurrency, 4);
    EXPECT_EQ(Presenter<AbilityTokenPresenter>()->lastCurrency, 2);
    EXPECT_EQ(Presenter<MoneyPresenter>()->lastCurrency, 80);
}

TEST_F(CurrencyTest, AnEffectWithNothingToFlyStillTellsTheCounter) {
    parts.money->gemTarget = nullptr;  // a HUD without a gem counter icon
    ASSERT_TRUE(RewardFactory::GetReward("Gem")->Reward(3));
    RewardFactory::GetReward("Gem")->ShowEffect(3, {0, 0, 0});
    EXPECT_EQ(parts.money->IconsInFlight(), 0);
    // No icon will land to notify the counter, so ShowEffect must do it itself, or the counter
    // would stay at 0.
    Seconds(0.6);
    EXPECT_EQ(Presenter<GemPresenter>()->lastCurrency, 3);
}

TEST_F(CurrencyTest, EveryLandingStarMovesTheLevelBar) {
    auto* bar = world->FindObjectOfType<CharactersMainInfomation>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->txtExp->text, "0/10");
    int arrivals = 0;
    // The callback changes a local variable by reference, so it has to be removed before the test
    // returns. The same object is kept in count because removal needs it.
    const Observer::CallBackObserver count =
        Observer::Bind(this, [&arrivals](const Observer::Payload&) { ++arrivals; });
    Observer::Instance().AddObserver(ObserverKey::UPDATE_EXP_INFOR, count);
    saves->PlayerLevelLocalData()->AddExp(4);
    parts.money->CreateStar(4, {0, 0, 0});
    EXPECT_EQ(parts.money->IconsInFlight(), 12) << "three stars a point";
    Frame();
    EXPECT_EQ(bar->txtExp->text, "0/10") << "the bar waits for the stars";
    // Just past one flight time only the first star has landed. That single arrival takes the bar
    // straight to 4/10, because the experience was recorded before the stars set off.
    Seconds(MoneyManager::kFlightSeconds + 0.01);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(bar->txtExp->text, "4/10");
    Seconds(1.5);
    EXPECT_EQ(arrivals, 12) << "each star that lands moves the bar";
    EXPECT_EQ(parts.money->IconsInFlight(), 0);
    Observer::Instance().RemoveObserver(ObserverKey::UPDATE_EXP_INFOR, count);
}

}  // namespace
}  // namespace hudtest
