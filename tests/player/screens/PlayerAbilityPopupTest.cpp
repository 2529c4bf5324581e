/*
 * Exercises the ability dialog from opening to the last purchase: what it offers, what a purchase
 * changes in the save, and what happens when tokens run short. Open shows the dialog on a HUD
 * whose tutorial is finished, and the tests then call UpgradeAbility directly or tap the
 * tutorial's mask. Token and gem balances are set through the fixture, so the expected numbers
 * follow from the small tables. The last two tests move the tutorial back to the upgrade step
 * before opening the dialog.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/device/Settings.h"

#include "../../screens/MetaFixture.h"
#include "player/screens/PlayerAbilityPopup.h"
#include "screens/offline/TokenOfferPopup.h"

namespace hudtest {
namespace {

// The small tables: step 2 (walking speed, cost 1), step 3 (speed, cost 2), step 4
// (cleaning, cost 3); tokens sell in packs of 5 for 10 gems.
class PlayerAbilityPopupTest : public MetaFixture {
  protected:
    // The tutorial starts finished so that no mask or hand interferes; a test that needs the
    // upgrade step sets it afterwards.
    void SetUp() override {
        MetaFixture::SetUp();
        StartHud(kTutorialFinished);
    }
    // Returns null when the dialog is not active after half a second, so callers assert on the
    // result before using it.
    PlayerAbilityPopup* Open() {
        popups->ShowPopup<PlayerAbilityPopup>();
        Seconds(0.5);
        return Showing<PlayerAbilityPopup>();
    }
};

TEST_F(PlayerAbilityPopupTest, AFreshSaveOffersTheSecondStepAgainstTheTokens) {
    PlayerAbilityPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->currenAbilityConfig);
    EXPECT_EQ(popup->currenAbilityConfig->levelCondition, 2);
    EXPECT_EQ(popup->levelText->text, "Level 1");
    EXPECT_EQ(popup->abilityCoinText->text, "<color=red>0</color>/1");
    // Speed rows make small cards, the others big ones; one card per row.
    ASSERT_EQ(popup->abilities.size(), 3u);
    // The cards are keyed by the level a step leads to, not by position: three cards sit under 2,
    // 3 and 4, so key 4 is valid although the size is 3.
    EXPECT_NE(dynamic_cast<SmallAbilityController*>(popup->abilities[2].Get()), nullptr);
    EXPECT_NE(dynamic_cast<BigAbilityController*>(popup->abilities[4].Get()), nullptr);
    EXPECT_EQ(popup->abilities[4]->amountBonusText->text, "+30%");
}

TEST_F(PlayerAbilityPopupTest, ShortTokensOpenTheOfferWithTheShortfallAndBuyNothing) {
    GiveTokens(0);
    PlayerAbilityPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->UpgradeAbility();
    Seconds(0.5);
    TokenOfferPopup* offer = Showing<TokenOfferPopup>();
    ASSERT_NE(offer, nullptr);
    // The step costs 1 and none are held, so the shortfall of 1 is rounded up to a full pack of 5,
    // priced at 10 gems.
    EXPECT_EQ(offer->tokenNeed, 5);  // 1 missing, one pack
    EXPECT_EQ(offer->gemNeed, 10);
    EXPECT_EQ(saves->PlayerAbilitiesLocalData()->GetLevelUnlock(), 1);

    // Paying the pack closes the offer and grants the tokens; the dialog shows them at once.
    GiveGems(10);
    offer->OnClickGemHandle();
    Seconds(1);
    EXPECT_EQ(saves->GemLocalData()->data, 0);
    EXPECT_EQ(saves->AbilityCoinLocalData()->data, 5);
    // Paying the offer only adds tokens: the step is still unbought, so its cost of 1 stays, and
    // the red markup goes because 5 covers it.
    EXPECT_EQ(popup->abilityCoinText->text, "5/1");
    EXPECT_EQ(Showing<TokenOfferPopup>(), nullptr);
}

TEST_F(PlayerAbilityPopupTest, BuyingFillsTheCardSavesTheStepAndOffersTheNext) {
    GiveTokens(1);
    PlayerAbilityPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Read before the purchase so the check holds for whatever bonus the table gives.
    const float speedBefore = saves->GetPlayerSpeed();
    popup->UpgradeAbility();
    // No frame runs between the purchase and these checks, so the balance, the saved level and the
    // next offer must change inside the call and not wait for the card's animation.
    EXPECT_EQ(saves->AbilityCoinLocalData()->data, 0);
    EXPECT_EQ(saves->PlayerAbilitiesLocalData()->GetLevelUnlock(), 2);
    EXPECT_GT(saves->GetPlayerSpeed(), speedBefore);
    EXPECT_EQ(popup->currenAbilityConfig->levelCondition, 3);
    EXPECT_EQ(popup->abilityCoinText->text, "<color=red>0</color>/2");
    AbilityItemController* card = popup->abilities[2].Get();
    // The fill is sampled twice: partway at 0.25 s, and complete by 0.65 s.
    Seconds(0.25);
    EXPECT_GT(card->fillImage->fillAmount, 0.2f);
    EXPECT_LT(card->fillImage->fillAmount, 0.8f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(card->fillImage->fillAmount, 1);
}

TEST_F(PlayerAbilityPopupTest, AfterTheLastStepTheDialogSaysSoAndSellsNothing) {
    GiveTokens(10);
    PlayerAbilityPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The steps cost 1 + 2 + 3 = 6, leaving 4 of the 10 tokens and taking the level from 1 to 4.
    // The calls follow each other without a frame, so a purchase must not depend on the previous
    // card having finished filling.
    for (int i = 0; i < 3; ++i) popup->UpgradeAbility();
    EXPECT_EQ(saves->PlayerAbilitiesLocalData()->GetLevelUnlock(), 4);
    EXPECT_EQ(saves->AbilityCoinLocalData()->data, 4);
    EXPECT_FALSE(popup->currenAbilityConfig);
    EXPECT_EQ(popup->levelText->text, "Every ability learned!");
    EXPECT_FALSE(popup->upgrade->gameObject().activeSelf());
    // Hiding the button does not stop a direct call, so the method itself must do nothing once no
    // step is left, even with 4 tokens in hand.
    popup->UpgradeAbility();
    Seconds(0.5);
    EXPECT_EQ(saves->AbilityCoinLocalData()->data, 4);
    EXPECT_EQ(Showing<TokenOfferPopup>(), nullptr);
}

TEST_F(PlayerAbilityPopupTest, PurchasesReportTwelveTokensAndNoMore) {
    struct Case {
        int offered, index;
    };
    // The index is the offered step minus 3, for steps 3 to 14 only: 3 gives 0 and 14 gives 11,
    // while 2 and 15 fall just outside and give -1.
    for (const Case c : {Case{2, -1}, Case{3, 0}, Case{14, 11}, Case{15, -1}, Case{31, -1}})
        EXPECT_EQ(PlayerAbilityPopup::EventIndexFor(c.offered), c.index) << c.offered;
    // The tokens are settings, and the program's defaults hold them.
    engine::Settings shipped;
    // A separate Settings object reads the file, so these checks do not depend on values the
    // running game has loaded or changed.
    ASSERT_TRUE(shipped.LoadFile(engine::Assets::FullPath("Settings/defaults.cfg")));
    EXPECT_EQ(shipped.Get("attribution.ability_1"), "hv56ph");
    EXPECT_EQ(shipped.Get("attribution.ability_12"), "hv45mw");
    EXPECT_EQ(shipped.Get("attribution.booster_cash_case"), "hv58pj");
    EXPECT_EQ(PlayerAbilityPopup::EventToken(12), "");
    EXPECT_EQ(PlayerAbilityPopup::OfferedStep(1), 2);
    // The offered step is the level plus one and is not capped by the table, which ends at step 4
    // here.
    EXPECT_EQ(PlayerAbilityPopup::OfferedStep(7), 8);
}

TEST_F(PlayerAbilityPopupTest, TheUpgradeStepMasksTheUpgradeButtonAndPassesOnIt) {
    tutorial->SetTutorial(static_cast<int>(TutorialIndexEnum::UpgradeAbility));
    GiveTokens(1);
    PlayerAbilityPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Open has already run 0.5 s, which is short of the mask's delay; the next half second passes
    // it.
    EXPECT_FALSE(Active(tutorial->maskUIObj));
    Seconds(0.5);  // 0.8 s of real time after opening
    EXPECT_TRUE(Active(tutorial->maskUIObj));
    EXPECT_TRUE(HandShown());
    // The tap lands on the mask, yet it must buy the step and advance the tutorial in one go.
    ASSERT_TRUE(TapButton("MaskButton"));
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::OpenFundPopup));
    EXPECT_EQ(saves->PlayerAbilitiesLocalData()->GetLevelUnlock(), 2);
    EXPECT_FALSE(Active(tutorial->maskUIObj));
}

TEST_F(PlayerAbilityPopupTest, TooFewTokensInTheUpgradeStepLiftTheMaskSoTheOfferCanBeUsed) {
    tutorial->SetTutorial(static_cast<int>(TutorialIndexEnum::UpgradeAbility));
    PlayerAbilityPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Seconds(0.5);
    ASSERT_TRUE(Active(tutorial->maskUIObj));
    // No tokens were given, so the tap that passes through the mask ends in the offer and not in a
    // purchase. A mask left up would cover the offer's own buttons.
    ASSERT_TRUE(TapButton("MaskButton"));
    Seconds(0.5);
    EXPECT_FALSE(Active(tutorial->maskUIObj));
    EXPECT_NE(Showing<TokenOfferPopup>(), nullptr);
    EXPECT_TRUE(TapButton("BuyTokens")) << "the offer takes taps";
    EXPECT_EQ(Step(), static_cast<int>(TutorialIndexEnum::UpgradeAbility)) << "the step waits for a purchase";
}

}  // namespace
}  // namespace hudtest
