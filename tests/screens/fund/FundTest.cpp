/*
 * Exercises the fund dialog, where each level has a row with a free, a pro and an elite cell. The
 * player's level decides which rows are open and where the divider stands. A claim pays its
 * currency and sets a flag in the saved record, and a reopened dialog must show that flag again.
 * The last test follows the tutorial step that leads the player to the first free cell. Tests set
 * the level or the tutorial step before opening the dialog.
 */
#include <gtest/gtest.h>

#include "../QuestFixture.h"
#include "screens/fund/ClubFundPopup.h"
#include "screens/fund/SunvaleFundItem.h"
#include "screens/hud/HudButtonParts.h"

namespace metatest {
namespace {

class FundTest : public MetaFixture {
  protected:
    void ReachLevel(int level) {
        // The stored value is copied and only its level changed, so the rest of the level record
        // is saved back as it was.
        PlayerLevelData value = saves->PlayerLevelLocalData()->data;
        value.level = level;
        saves->PlayerLevelLocalData()->Save(value);
    }
    // The dialog's children in order: "Row <level>" or "Divider".
    std::vector<std::string> Layout(ClubFundPopup& popup) {
        std::vector<std::string> parts;
        for (engine::Transform* child : popup.container->transform().children()) {
            // A child marked for destruction is no longer part of the layout, so counting it would
            // give rows twice or in the wrong place.
            if (child->gameObject().IsDestroying()) continue;
            auto* row = child->gameObject().GetComponent<SunvaleFundItem>();
            // Whatever child has no fund row component is taken for the divider.
            parts.push_back(row ? "Row " + std::to_string(row->config->levelCondition) : "Divider");
        }
        return parts;
    }
    // Leaves the divider out, so an index here counts rows only: with these levels, index 3 is the
    // row of level 4 wherever the divider stands.
    std::vector<SunvaleFundItem*> Rows(ClubFundPopup& popup) {
        std::vector<SunvaleFundItem*> rows;
        for (engine::Transform* child : popup.container->transform().children())
            if (auto* row = child->gameObject().GetComponent<SunvaleFundItem>();
                row && !child->gameObject().IsDestroying())
                rows.push_back(row);
        return rows;
    }
    static std::vector<SunvaleFundReward*> Cells(SunvaleFundItem& row) {
        // The order is free, pro, elite. The pointers belong to the row and must not be kept once
        // the dialog is rebuilt.
        return {row.freeFundRewardItem.Get(), row.proFundRewardItem.Get(), row.eliteFundRewardItem.Get()};
    }
    static bool ButtonShown(const SunvaleFundReward& cell) {
        return cell.rewardButton && cell.rewardButton->gameObject().activeInHierarchy();
    }
};

TEST_F(FundTest, TheDividerFollowsTheLastRowReachedAndLockedCellsHaveNoButton) {
    struct Case {
        int level;
        std::vector<std::string> layout;
    };
    // At level 3 the divider comes after row 3. At level 4 no locked row is left, so there is no
    // divider at all.
    const Case cases[] = {
        {1, {"Row 1", "Divider", "Row 2", "Row 3", "Row 4"}},
        {3, {"Row 1", "Row 2", "Row 3", "Divider", "Row 4"}},
        {4, {"Row 1", "Row 2", "Row 3", "Row 4"}},
    };
    for (const Case& test : cases) {
        ReachLevel(test.level);
        auto* popup = Open<ClubFundPopup>();
        ASSERT_TRUE(Shown(popup));
        EXPECT_EQ(Layout(*popup), test.layout) << "level " << test.level;
        for (SunvaleFundItem* row : Rows(*popup)) {
            const bool reached = row->config->levelCondition <= test.level;
            for (SunvaleFundReward* cell : Cells(*row)) {
                EXPECT_EQ(ButtonShown(*cell), reached) << "row " << row->config->levelCondition;
                EXPECT_EQ(cell->lockBackgroundObj->activeSelf(), !reached);
                EXPECT_EQ(cell->lockIconObj->activeSelf(), !reached);
            }
            // Compares two truth values, so the unlocked sprite must be there on a reached row and
            // must be absent on a locked one.
            EXPECT_EQ(row->levelCondition->levelImage->sprite == row->levelCondition->unlockLevelSprite,
                      reached);
        }
        // The dialog is hidden and given time to go before the next case, so the next Open shows
        // the new level.
        popup->HidePopup(nullptr, false);
        Seconds(0.6);
    }
}

TEST_F(FundTest, EachCellGrantsItsRewardOnceAndStaysClaimed) {
    ReachLevel(2);
    auto* popup = Open<ClubFundPopup>();
    SunvaleFundItem& first = *Rows(*popup)[0];
    EXPECT_EQ(first.freeFundRewardItem->rewardText->text, "100");

    // At level 2 two rows offer this button, and the tap takes the first one shown, which is row
    // 1's.
    ASSERT_TRUE(TapButton("FreeClaim"));
    // The player starts with 80 cash, and the free cell of row 1 adds 100.
    EXPECT_EQ(Cash(), 80 + 100);
    EXPECT_TRUE(saves->SunvaleFundLocalData()->GetFreeRewardByLevel(1));
    EXPECT_FALSE(ButtonShown(*first.freeFundRewardItem));
    EXPECT_TRUE(first.freeFundRewardItem->claimedObj->activeSelf());
    ASSERT_TRUE(TapButton("ProClaim"));
    ASSERT_TRUE(TapButton("EliteClaim"));
    EXPECT_EQ(Tokens(), 2);
    EXPECT_EQ(Gems(), 5);

    popup->HidePopup(nullptr, false);
    Seconds(0.6);
    // The rows are fetched again after reopening, and the earlier reference to the first row is
    // not used any more.
    popup = Open<ClubFundPopup>();
    SunvaleFundItem& shown = *Rows(*popup)[0];
    for (SunvaleFundReward* cell : Cells(shown)) {
        EXPECT_FALSE(ButtonShown(*cell));
        EXPECT_TRUE(cell->claimedObj->activeSelf());
    }
    // The next tap on a free claim button is row 2's.
    ASSERT_TRUE(TapButton("FreeClaim"));
    // Row 1 has no free button left, so the same button name now reaches row 2 and pays its 200.
    EXPECT_EQ(Cash(), 80 + 100 + 200);
    EXPECT_EQ(saves->SunvaleFundLocalData()->GetFundRewardByLevel(1).free, true);
    EXPECT_EQ(saves->SunvaleFundLocalData()->GetFundRewardByLevel(2).free, true);
    // Flags are kept per level and per cell: claiming the free cell of row 2 leaves its pro cell
    // open.
    EXPECT_EQ(saves->SunvaleFundLocalData()->GetFundRewardByLevel(2).pro, false);
}

TEST_F(FundTest, ARewardThatIsNotAWholeNumberNeitherGrantsNorTakes) {
    ReachLevel(4);
    // The balances are raised above zero so that a change in either direction would show. Adding
    // the amount -1 would turn 580 cash into 579, while at a balance of 0 the floor would hide it.
    saves->MoneyLocalData()->AddCurrencyAndNotify(500);
    saves->AbilityCoinLocalData()->AddCurrencyAndNotify(7);
    saves->GemLocalData()->AddCurrencyAndNotify(9);
    auto* popup = Open<ClubFundPopup>();
    SunvaleFundItem& odd = *Rows(*popup)[3];
    ASSERT_EQ(odd.config->levelCondition, 4);
    for (SunvaleFundReward* cell : Cells(odd)) {
        // An amount of -1 marks a reward that could not be read as a whole number. Claiming it
        // must fail before the balance or the saved flag is touched.
        EXPECT_EQ(cell->rewardAmount, -1);
        EXPECT_FALSE(cell->rewardText->gameObject().activeSelf()) << "no amount shown";
        EXPECT_FALSE(cell->ClaimReward());
        EXPECT_TRUE(ButtonShown(*cell)) << "the cell stays as it was";
        EXPECT_FALSE(cell->claimedObj->activeSelf());
    }
    EXPECT_EQ(Cash(), 580);
    EXPECT_EQ(Tokens(), 7);
    EXPECT_EQ(Gems(), 9);
    const FundRewardItemSaveData flags = saves->SunvaleFundLocalData()->GetFundRewardByLevel(4);
    EXPECT_FALSE(flags.free || flags.pro || flags.elite);
}

TEST_F(FundTest, TheFirstFreeCellLeadsTheClaimStepAndPassesIt) {
    // The step is set before the dialog opens, since the lesson begins with the opening.
    SetStep(TutorialIndexEnum::TapToClaimFundReward);
    auto* popup = Open<ClubFundPopup>();
    ASSERT_TRUE(Shown(popup));
    Seconds(0.3);
    EXPECT_TRUE(HandShown()) << "0.6 s after the set-up";
    // The hand stands beside the claim button where the mask shows it.
    const engine::Vec3 hand = tutorial->currentTutorialObj->transform().position();
    // The first child of the mask is the copy of the claim button that the player sees. The hand
    // is placed relative to it, within one unit on each axis.
    const engine::Vec3 copy = tutorial->maskUIObj->transform().GetChild(0)->position();
    const engine::Vec3 offset = hud::ScreenOffset({80, -50, 0});
    EXPECT_NEAR(hand.x - copy.x, offset.x, 1);
    EXPECT_NEAR(hand.y - copy.y, offset.y, 1);
    // The tap lands on the mask's button and not on the cell, yet it must claim the cell: 80 + 100
    // = 180, and the step moves on to Battle.
    ASSERT_TRUE(TapButton("MaskButton"));
    EXPECT_EQ(Cash(), 180);
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::Battle));
    EXPECT_FALSE(HandShown());

    // A claim at another step passes nothing.
    ReachLevel(2);
    popup->HidePopup(nullptr, false);
    Seconds(0.6);
    Open<ClubFundPopup>();
    Seconds(0.7);
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(TapButton("FreeClaim"));
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::Battle));
}

}  // namespace
}  // namespace metatest
