/*
 * Checks the pure rules behind the offline dialogs with tables of inputs, without a world or a
 * save. They cover the reward formula, the time away, the condition for opening the dialog, and
 * the size and price of a token offer. Most cases sit on or next to a limit, so a changed
 * comparison or rounding shows up.
 */
#include <gtest/gtest.h>

#include "core/data/DateTime.h"
#include "screens/offline/OfflineEarningOpener.h"
#include "screens/offline/OfflineEarningPopup.h"
#include "screens/offline/TokenOfferPopup.h"

namespace {

// The share is income * min(minutes, cap) / cap, cut down to a multiple of ten, plus 10. For 47 of
// 120 minutes: 1000 * 47 / 120 = 391.6, cut to 390, gives 400. At 119.99 minutes 999.9 is cut to
// 990 and gives 1000, against 1010 at the cap.
TEST(OfflineRulesTest, TheRewardIsTheIncomeShareRoundedDownToTensPlusTen) {
    struct Case {
        double minutes;
        int cap, income, reward;
    };
    const Case cases[] = {
        {30, 120, 1000, 260}, {47, 120, 1000, 400},      {300, 120, 1000, 1010},  // capped at 120 minutes
        {0, 120, 1000, 10},   {119.99, 120, 1000, 1000}, {30, 120, 0, 10},
        {-5, 120, 1000, 10},  {30, 0, 1000, 10},  // no cap in the table pays only the floor
    };
    for (const Case& c : cases) {
        const int reward = OfflineEarningPopup::CashRewardFor(c.minutes, c.cap, c.income);
        EXPECT_EQ(reward, c.reward) << c.minutes << " minutes of " << c.income;
        EXPECT_EQ(reward % 10, 0);
    }
}

TEST(OfflineRulesTest, AnExitLaterThanNowCountsAsNoTimeAway) {
    // A fixed moment keeps the results independent of the machine's clock.
    const DateTime now = DateTime::FromParts(2026, 12, 29, 12);
    EXPECT_DOUBLE_EQ(OfflineEarningPopup::MinutesAway(now.AddSeconds(-90).ticks, now.ticks), 1.5);
    EXPECT_DOUBLE_EQ(OfflineEarningPopup::MinutesAway(now.ticks, now.ticks), 0);
    EXPECT_DOUBLE_EQ(OfflineEarningPopup::MinutesAway(now.AddDays(2).ticks, now.ticks), 0);
}

TEST(OfflineRulesTest, TheDialogOpensAfterTheThirdRoomStepAndFiveMinutesAway) {
    struct Case {
        bool stored;
        int step;
        double minutes;
        bool opens;
    };
    // Both limits are inclusive: step 6 with exactly 5 minutes opens, while step 5 or 4.99 minutes
    // does not, however large the other value is.
    const Case cases[] = {
        {true, 6, 5, true},     {true, 18, 600, true}, {false, 18, 600, false},  // never quit before
        {true, 5, 600, false},                                                   // still in the room steps
        {true, 6, 4.99, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfflineEarningOpener::ShouldOpen(c.stored, c.step, c.minutes), c.opens)
            << c.stored << " " << c.step << " " << c.minutes;
}

TEST(OfflineRulesTest, TheTokenOfferSellsWholePacks) {
    struct Case {
        int missing, pack, packGems, tokens, gems;
    };
    // Packs are rounded up: 120 missing at 50 a pack needs 3, so 150 tokens for 3 * 20 = 60 gems.
    // An exact 100 stays at 2 packs, and nothing missing costs nothing.
    const Case cases[] = {
        {120, 50, 20, 150, 60}, {100, 50, 20, 100, 40}, {1, 50, 20, 50, 20},
        {0, 50, 20, 0, 0},      {3, 0, 10, 3, 30},  // a pack size below 1 counts as 1
    };
    for (const Case& c : cases) {
        const TokenOfferPopup::Offer offer = TokenOfferPopup::OfferFor(c.missing, c.pack, c.packGems);
        EXPECT_EQ(offer.tokens, c.tokens) << c.missing;
        EXPECT_EQ(offer.gems, c.gems) << c.missing;
    }
}

}  // namespace
