/*
 * Drives the level-up dialog through a running HUD: experience is added to the save, simulated
 * time passes, and the dialog's texts, badges and the saved balances are compared with a small
 * level table set up here. The reward for a level is granted when its dialog shows, so each test
 * chooses carefully whether it reads the balances before or after that moment. Levels reached
 * behind another dialog share one level-up dialog, while a level reached during a level-up dialog
 * waits for the next one. Closing is watched through the global observer, which tells one close
 * from two.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../MetaFixture.h"
#include "content/screens/LevelUpPopup.h"
#include "core/save/PlayerLevelEvents.h"
#include "core/services/MaxAdsManager.h"
#include "screens/levelup/PlayerLevelUpPopup.h"

namespace hudtest {
namespace {

// Level 2 brings a ride and a club, level 3 new decor; 4 is the top.
class PlayerLevelUpPopupTest : public MetaFixture {
  protected:
    // The second column is total experience, not a cost per level: 10 and then 20 more reach level
    // 3 at 30. Columns three to five are the tokens, the cash and the gem price of taking the
    // reward again, so level 2 gives 2 tokens and 100 cash and asks 5 gems.
    void ChangeTables(std::map<std::string, std::string>& tables) override {
        tables["Data/Player_Level.csv"] =
            "1,0,0,0,0,false,false,false,false,false\n"
            "2,10,2,100,5,true,false,false,true,false\n"
            "3,30,3,250,6,false,true,false,false,false\n"
            "4,60,4,400,8,false,false,false,false,true\n";
    }
    void SetUp() override {
        MetaFixture::SetUp();
        content::RegisterLevelUpPopup();
        RegisterPopup<popuptest::PopupA>();
        world->CreateGameObject("Ads")->AddComponent<MaxAdsManager>();
        StartHud(TutorialIndexEnum::Introduction);
        // The pointer form of any_cast yields null for a payload of another type, so a close
        // notice that carries no string is skipped instead of throwing.
        closeWatch = Observer::Bind(this, [this](const Observer::Payload& payload) {
            if (const auto* name = std::any_cast<std::string>(&payload)) closed.push_back(*name);
        });
        Observer::Instance().AddObserver(ObserverKey::CLOSE_POPUP, closeWatch);
    }
    void TearDown() override {
        // The callback captures this and the observer is a global instance, so it has to be
        // removed before the fixture goes away, or a later notice would call into a dead object.
        Observer::Instance().RemoveObserver(ObserverKey::CLOSE_POPUP, closeWatch);
        MetaFixture::TearDown();
    }

    int Tokens() const { return static_cast<int>(saves->AbilityCoinLocalData()->GetCurrency()); }
    int Cash() const { return static_cast<int>(saves->MoneyLocalData()->GetCurrency()); }
    int Gems() const { return static_cast<int>(saves->GemLocalData()->GetCurrency()); }
    void AddExp(int amount) { saves->PlayerLevelLocalData()->AddExp(amount); }
    // Names come back in the order of the container's children, not in the order the levels were
    // reached. That is why the expected lists put NewDesign from level 3 before NewClub from level
    // 2.
    std::vector<std::string> Badges(const PlayerLevelUpPopup& popup) const {
        std::vector<std::string> shown;
        engine::Transform& list = popup.container->transform();
        for (size_t i = 0; i < list.childCount(); ++i)
            if (list.GetChild(i)->gameObject().activeSelf())
                shown.push_back(list.GetChild(i)->gameObject().name());
        return shown;
    }
    // Counts dialogs across the whole world, so a second instance would show up here too; one that
    // is inactive, or sits under an inactive parent, adds nothing.
    int LevelUpDialogsShown() const {
        int shown = 0;
        for (auto* popup : world->FindObjectsOfType<PlayerLevelUpPopup>())
            shown += popup->gameObject().activeInHierarchy() ? 1 : 0;
        return shown;
    }
    bool Logged(const std::string& event) const {
        return std::find(analytics->events.begin(), analytics->events.end(), event) !=
               analytics->events.end();
    }

    Observer::CallBackObserver closeWatch;
    std::vector<std::string> closed;
};

TEST_F(PlayerLevelUpPopupTest, ReachingLevelTwoGrantsOnceShowsWhatItBringsAndNoThanksOnlyCloses) {
    // Read before the experience is added, because the grant happens within the half second that
    // follows.
    const int tokens = Tokens(), cash = Cash();
    AddExp(10);
    Seconds(0.5);
    PlayerLevelUpPopup* popup = Showing<PlayerLevelUpPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelText->text, "2");
    EXPECT_EQ(popup->tokenRewardText->text, "2");
    EXPECT_EQ(popup->cashRewardText->text, "100");
    EXPECT_EQ(Tokens(), tokens + 2) << "granted as the dialog shows";
    EXPECT_EQ(Cash(), cash + 100);
    EXPECT_EQ(Badges(*popup), (std::vector<std::string>{"NewVehicle", "NewClub"}));

    EXPECT_FALSE(popup->noThankButton->gameObject().activeSelf());
    // 0.5 + 2.4 = 2.9 s since the level was reached, just short of the 3 s delay; the next 0.4 s
    // brings it to 3.3 s.
    Seconds(2.4);
    EXPECT_FALSE(popup->noThankButton->gameObject().activeSelf()) << "hidden for 3 s";
    Seconds(0.4);
    ASSERT_TRUE(popup->noThankButton->gameObject().activeSelf());
    popup->noThankButton->ClickEvent.Invoke();
    Seconds(1);
    EXPECT_EQ(Showing<PlayerLevelUpPopup>(), nullptr);
    EXPECT_EQ(closed, (std::vector<std::string>{"PlayerLevelUpPopup"}));
    EXPECT_EQ(Tokens(), tokens + 2) << "no thanks grants nothing more";
    EXPECT_EQ(Cash(), cash + 100);
}

TEST_F(PlayerLevelUpPopupTest, TwoLevelsReachedBehindAnotherDialogAreEachRewardedOnce) {
    popups->ShowPopup<popuptest::PopupA>();
    Seconds(0.5);
    const int tokens = Tokens(), cash = Cash();
    AddExp(10);  // level 2
    // The total is now 35, past the 30 for level 3 and short of the 60 for level 4.
    AddExp(25);  // level 3, before the first dialog could show
    Seconds(0.5);
    EXPECT_EQ(Showing<PlayerLevelUpPopup>(), nullptr) << "waits behind the open dialog";
    EXPECT_EQ(Tokens(), tokens);

    Showing<popuptest::PopupA>()->HidePopup(nullptr, false);
    Seconds(1.5);
    PlayerLevelUpPopup* popup = Showing<PlayerLevelUpPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelText->text, "3");
    // One dialog settles both levels: it shows the highest, 3, and sums the rewards, 2 + 3 = 5
    // tokens and 100 + 250 = 350 cash.
    EXPECT_EQ(popup->RewardedLevels(), (std::vector<int>{2, 3}));
    EXPECT_EQ(popup->tokenRewardText->text, "5");
    EXPECT_EQ(Tokens(), tokens + 2 + 3);
    EXPECT_EQ(Cash(), cash + 100 + 250);
    EXPECT_EQ(Badges(*popup), (std::vector<std::string>{"NewVehicle", "NewDesign", "NewClub"}));

    popup->HidePopup(nullptr, false);
    // Leaves time for a queued dialog to appear, so the zero count below means that none was
    // waiting; the empty owed list confirms it from the data side.
    Seconds(2);
    EXPECT_EQ(LevelUpDialogsShown(), 0) << "no second dialog for a level already rewarded";
    EXPECT_EQ(Tokens(), tokens + 5);
    EXPECT_TRUE(PlayerLevelEvents::OwedLevels().empty());
}

TEST_F(PlayerLevelUpPopupTest, ALevelReachedWhileTheDialogIsOpenGetsADialogOfItsOwn) {
    AddExp(10);
    Seconds(0.5);
    PlayerLevelUpPopup* first = Showing<PlayerLevelUpPopup>();
    ASSERT_NE(first, nullptr);
    // Level 2's tokens are already in this figure, so the +3 at the end is level 3's reward alone.
    const int tokens = Tokens();
    // 10 + 20 = 30 meets the level 3 threshold exactly, which shows that the limit is inclusive.
    AddExp(20);  // level 3 while level 2's dialog is open
    Seconds(0.5);
    EXPECT_EQ(Tokens(), tokens) << "its reward waits for its dialog";
    first->HidePopup(nullptr, false);
    Seconds(1.5);
    PlayerLevelUpPopup* second = Showing<PlayerLevelUpPopup>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->levelText->text, "3");
    EXPECT_EQ(second->RewardedLevels(), (std::vector<int>{3}));
    EXPECT_EQ(Tokens(), tokens + 3);
}

TEST_F(PlayerLevelUpPopupTest, GemsGrantTheSameRewardAgainOnceAndClose) {
    GiveGems(12);
    AddExp(10);
    Seconds(0.5);
    PlayerLevelUpPopup* popup = Showing<PlayerLevelUpPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gemConditionText->text, "<color=#FFFFFF>5");
    // Taken after the first grant, so the +2 and +100 below are the repeated reward and nothing
    // else.
    const int tokens = Tokens(), cash = Cash();
    popup->OnUsingGemButton();
    popup->OnUsingGemButton();  // closing: nothing more
    // An ad reward that arrives after the gems were spent must not pay a third time.
    popup->OnAdsReward();
    Seconds(1);
    // 12 - 5 = 7; charging both clicks would have left 2.
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(Tokens(), tokens + 2);
    EXPECT_EQ(Cash(), cash + 100);
    EXPECT_EQ(Showing<PlayerLevelUpPopup>(), nullptr);
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(PlayerLevelUpPopupTest, TooFewGemsChangeNothingAndTheDialogStays) {
    GiveGems(3);
    AddExp(10);
    Seconds(0.5);
    PlayerLevelUpPopup* popup = Showing<PlayerLevelUpPopup>();
    ASSERT_NE(popup, nullptr);
    // The colour prefix tells whether the price can be paid: 3 gems against 5 gives this orange,
    // while 12 gems gave white.
    EXPECT_EQ(popup->gemConditionText->text, "<color=#FF581C>5");
    const int tokens = Tokens();
    popup->OnUsingGemButton();
    Seconds(0.5);
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(Tokens(), tokens);
    EXPECT_EQ(Showing<PlayerLevelUpPopup>(), popup);
}

TEST_F(PlayerLevelUpPopupTest, AWatchedAdGrantsAgainClosesAndIsLogged) {
    AddExp(10);
    Seconds(1);
    PlayerLevelUpPopup* popup = Showing<PlayerLevelUpPopup>();
    ASSERT_NE(popup, nullptr);
    const int tokens = Tokens(), cash = Cash();
    popup->usingAdsButton->ClickEvent.Invoke();
    // Logged by the click itself, before the ad has run; the ads_ event is checked after the 4 s
    // wait, together with the reward.
    EXPECT_TRUE(Logged("imp_double_player_level_up_reward"));
    Seconds(4);
    EXPECT_EQ(Tokens(), tokens + 2);
    EXPECT_EQ(Cash(), cash + 100);
    EXPECT_EQ(Showing<PlayerLevelUpPopup>(), nullptr);
    EXPECT_TRUE(Logged("ads_double_player_level_up_reward"));
    EXPECT_EQ(closed, (std::vector<std::string>{"PlayerLevelUpPopup"}));
}

}  // namespace
}  // namespace hudtest
