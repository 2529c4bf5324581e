/*
 * Exercises the shop dialog: cash packs bought with gems, daily offers taken free or for a watched
 * ad, and the countdown shown once an offer is used up. Income is set by building rooms, since
 * pack sizes and the cash offer are derived from it. Balances, the takes left and the visible
 * parts of each offer are checked together, so that the display can't drift from the save. Ads run
 * on simulated time, so a test has to let the ad finish before it expects the reward.
 */
#include <gtest/gtest.h>

#include "../QuestFixture.h"
#include "core/bus/ObserverKey.h"
#include "core/data/CalcUtils.h"
#include "engine/device/DesktopAdsService.h"
#include "engine/device/Platform.h"
#include "screens/shop/ShopPopup.h"

namespace metatest {
namespace {

constexpr double kAdSeconds = 3.5;  // the desktop stand-in's ad, and a little more

class ShopTest : public MetaFixture {
  protected:
    // Rooms built at these levels make the income figure 50 per level (see the save holder).
    void BuildRooms(int levels) {
        // The same id is saved each time, so a later call replaces the level rather than adding a
        // room: after 1 and then 3 the income is 150, not 200. The notice goes out after the save,
        // so a listener reads the new level.
        ObjectInformationSaveData room;
        room.id = "Room_1";
        room.level = levels;
        saves->ObjectInformationLocalData()->SaveObjectInformation(room);
        Observer::Instance().Notify(ObserverKey::ADD_ROOM, std::string("Room_1"));
    }
    // Throws when no offer has this type, as there would be nothing valid to return a reference
    // to; the test then fails at once.
    ShopDailyOffersItem& Offer(ShopPopup& popup, RewardType type) {
        for (const auto& item : popup.shopDailyOffersController->shopDailyOffersItems)
            if (item->rewardType == type) return *item;
        throw std::runtime_error("no offer");
    }
    // Looks at the whole parent chain, so a part under a hidden parent counts as hidden, and an
    // unset reference reads as false.
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    int Takes(RewardType type) { return saves->ShopDailyOffersLocalData()->GetAmountFreeAds(type); }
};

TEST_F(ShopTest, ACashPackFollowsTheIncomeAndThePriceColourFollowsTheGems) {
    BuildRooms(1);
    ASSERT_EQ(saves->TotalIncome(), 50);
    auto* popup = Open<ShopPopup>();
    CashItemController& pack = *popup->shopCash.front();
    // The cast drops the fraction, so the expected amount matches the whole number that is paid
    // out below.
    const int expected = static_cast<int>(pack.multiplier * 50);
    EXPECT_EQ(pack.bonusText->text, CalcUtils::FormatNumber(expected));
    EXPECT_EQ(pack.currencyText->text, "<color=#FF581C>" + std::to_string(pack.currencyAmount));

    // Too few gems: the click is logged, nothing is taken or given.
    pack.OnBuyItem();
    EXPECT_EQ(Cash(), 80);
    EXPECT_EQ(analytics->events.back(), "click_trade_cash_" + pack.id);

    // Exactly the price is added, which makes the pack affordable and leaves 0 after the purchase.
    // The colour has to turn white from this notice alone, as the dialog isn't reopened.
    saves->GemLocalData()->AddCurrencyAndNotify(pack.currencyAmount);
    EXPECT_EQ(pack.currencyText->text, "<color=#FFFFFF>" + std::to_string(pack.currencyAmount));
    ASSERT_TRUE(TapButton("BuyCash1"));
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Cash(), 80 + expected);
    EXPECT_EQ(pack.currencyText->text, "<color=#FF581C>" + std::to_string(pack.currencyAmount))
        << "orange again as soon as the gems are spent";

    // A bigger inn makes the same pack bigger at the next showing.
    BuildRooms(3);
    // An open dialog isn't relied on to resize its packs; it is closed and shown again, and the
    // same pack object then reads three levels * 50 = 150.
    popup->HidePopup(nullptr, false);
    Seconds(0.6);
    Open<ShopPopup>();
    EXPECT_EQ(pack.bonusText->text, CalcUtils::FormatNumber(static_cast<int>(pack.multiplier * 150)));
}

TEST_F(ShopTest, EachOfferGivesThreeTakesAndOnlyTheFirstTokenTakeIsFree) {
    BuildRooms(2);
    auto* popup = Open<ShopPopup>();
    ShopDailyOffersItem& token = Offer(*popup, RewardType::Token);
    ShopDailyOffersItem& gem = Offer(*popup, RewardType::Gem);
    ShopDailyOffersItem& cash = Offer(*popup, RewardType::Cash);
    EXPECT_TRUE(Active(token.freeNoAds));
    EXPECT_FALSE(Active(token.freeWatchAds));
    EXPECT_TRUE(Active(gem.freeWatchAds));
    EXPECT_EQ(cash.txtAmountReward->text, "100") << "the cash offer gives the income figure";

    ASSERT_TRUE(TapButton("TakeToken"));
    EXPECT_EQ(Tokens(), token.amountConfig) << "the free take needs no ad";
    EXPECT_EQ(Takes(RewardType::Token), 2);
    EXPECT_FALSE(Active(token.freeNoAds));
    EXPECT_TRUE(Active(token.freeWatchAds));
    EXPECT_EQ(token.txtAmountAds->text, "2");

    // Take 2 still shows one amount while its ad runs and two afterwards; take 3 goes from two to
    // three.
    for (int take = 2; take <= 3; ++take) {
        ASSERT_TRUE(TapButton("TakeToken"));
        EXPECT_EQ(Tokens(), (take - 1) * token.amountConfig) << "nothing before the ad ends";
        Seconds(kAdSeconds);
        EXPECT_EQ(Tokens(), take * token.amountConfig);
    }
    EXPECT_EQ(Takes(RewardType::Token), 0);
    EXPECT_FALSE(Active(token.rewardDetail));
    EXPECT_TRUE(token.timeToRewardDaily->gameObject().activeInHierarchy());
    // The button is hidden with the reward details once no takes are left, so there is nothing to
    // tap.
    EXPECT_FALSE(TapButton("TakeToken"));
    token.OnRewardNoAds();  // a late reward after the last take
    EXPECT_EQ(Tokens(), 3 * token.amountConfig);

    ASSERT_TRUE(TapButton("TakeGem"));
    Seconds(kAdSeconds);
    EXPECT_EQ(Gems(), gem.amountConfig);
    EXPECT_EQ(Takes(RewardType::Gem), 2);
    // Each offer counts its own takes: three for tokens and one for gems leave cash at 3.
    EXPECT_EQ(Takes(RewardType::Cash), 3);
}

TEST_F(ShopTest, AnAdClosedEarlyGivesNothing) {
    auto* popup = Open<ShopPopup>();
    ASSERT_TRUE(TapButton("TakeGem"));
    Seconds(0.5);
    // Half a second in, the ad is still running. The wait that follows is longer than a full ad,
    // so a reward that came late would be noticed.
    dynamic_cast<engine::DesktopAdsService&>(world->GetService<engine::Platform>()->ads()).CloseEarly();
    Seconds(kAdSeconds);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Takes(RewardType::Gem), 3);
    EXPECT_TRUE(Active(Offer(*popup, RewardType::Gem).rewardDetail));
}

TEST_F(ShopTest, TheCountdownShowsTheTimeLeftToMidnight) {
    clock->Set(LocalSeconds(2026, 3, 14, 21, 44));
    // Each call uses up one of the three takes; the countdown replaces the reward details when
    // none is left.
    for (int i = 0; i < 3; ++i) saves->ShopDailyOffersLocalData()->SetAmountFreeAds(RewardType::Cash);
    auto* popup = Open<ShopPopup>();
    ShopDailyOffersItem& cash = Offer(*popup, RewardType::Cash);
    ASSERT_TRUE(cash.timeToRewardDaily->gameObject().activeInHierarchy());
    // 21:44 is 2 h 16 min before midnight and the text reads a minute less, just as 23:30 reads 29
    // and not 30 below.
    EXPECT_EQ(cash.timeToRewardDaily->txtTime->text, "2h 15m");
    clock->Set(LocalSeconds(2026, 3, 14, 23, 30));
    // Just over the 5 s refresh interval, so the text has been renewed once since the clock was
    // moved.
    Seconds(5.2);
    EXPECT_EQ(cash.timeToRewardDaily->txtTime->text, "0h 29m") << "refreshed every 5 s";
}

}  // namespace
}  // namespace metatest
