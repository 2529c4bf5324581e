/*
 * Drives the daily quests from three sides on one fixture: the stored record, the system that
 * counts topic notifications, and the dialog that shows and claims them. Send raises a topic,
 * which moves the stored counts, and the rows are read a frame later. A claim made through a row
 * pays its reward and adds to the daily experience, which opens the chest at five. The later tests
 * move the clock or redraw the quests, then check what is reset, what is kept and which listeners
 * still count.
 */
#include <gtest/gtest.h>

#include "../QuestFixture.h"
#include "core/bus/SunvaleQuestKey.h"
#include "engine/assets/Localization.h"
#include "screens/dailyquest/DailyQuestExpPresenter.h"
#include "screens/dailyquest/DailyQuestItemPresenter.h"
#include "screens/dailyquest/DailyQuestPopup.h"

namespace metatest {
namespace {

class DailyQuestTest : public MetaFixture {
  protected:
    // Reads the ids in child order, so the result is the order on screen. Rows already marked for
    // destruction are passed over, as are children that hold no quest row.
    std::vector<std::string> RowOrder(DailyQuestPopup& popup) {
        std::vector<std::string> ids;
        for (engine::Transform* child : popup.questContainer->transform().children())
            if (auto* row = child->gameObject().GetComponent<DailyQuestItemPresenter>();
                row && !child->gameObject().IsDestroying())
                ids.push_back(row->questElement.questId);
        return ids;
    }
    // Gives null when no live row carries the id. ClaimAll and the midnight test use the result
    // unchecked, so they may pass only ids that the dialog shows.
    DailyQuestItemPresenter* Row(DailyQuestPopup& popup, const std::string& id) {
        for (engine::Transform* child : popup.questContainer->transform().children())
            if (auto* row = child->gameObject().GetComponent<DailyQuestItemPresenter>();
                row && !child->gameObject().IsDestroying() && row->questElement.questId == id)
                return row;
        return nullptr;
    }
    // An unset reference counts as not active, and so does a button whose parent is hidden.
    static bool Active(const engine::Ref<UIButton>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // Brings every quest to its target and claims it from the dialog.
    void ClaimAll(DailyQuestPopup& popup) {
        // Four notifications serve two quests of this topic: DQ_1 is complete at 3, while DQ_5 is
        // still incomplete at 3 and needs the fourth.
        Send(SunvaleQuestKey::Q_3, 4);
        Send(SunvaleQuestKey::Q_4, 2);
        Send(SunvaleQuestKey::Q_9);
        Send(SunvaleQuestKey::Q_16);
        for (const char* id : {"DQ_1", "DQ_2", "DQ_3", "DQ_4", "DQ_5"}) {
            // The row is looked up by id on each pass and not by position, because a claimed row
            // moves to the end of the list.
            Row(popup, id)->OnClickClaimButton();
            Seconds(0.6);
        }
    }
};

TEST_F(DailyQuestTest, OneQuestPerDifficultyCountedByEveryQuestOfItsTopic) {
    std::vector<std::string> ids;
    for (const QuestElement& element : Quests().GetDailyQuestElements()) ids.push_back(element.questId);
    EXPECT_EQ(ids, (std::vector<std::string>{"DQ_1", "DQ_2", "DQ_3", "DQ_4", "DQ_5"}));
    ASSERT_EQ(system->questItems.size(), 5u);
    EXPECT_FALSE(system->CheckHasCompletedQuest());

    // Three notifications complete DQ_1 and leave DQ_5 short, so one finished quest among five
    // must be enough for CheckHasCompletedQuest.
    Send(SunvaleQuestKey::Q_3, 3);
    EXPECT_EQ(Element("DQ_1").value, 3);
    EXPECT_EQ(Element("DQ_5").value, 3) << "two quests of one topic both count";
    EXPECT_EQ(Element("DQ_2").value, 0);
    EXPECT_TRUE(Quests().IsCompleteQuest("DQ_1"));
    EXPECT_FALSE(Quests().IsCompleteQuest("DQ_5"));
    EXPECT_TRUE(system->CheckHasCompletedQuest());

    Send(SunvaleQuestKey::Q_3, 3);
    EXPECT_EQ(Element("DQ_1").value, 6) << "progress is not capped at the target";
}

TEST_F(DailyQuestTest, RowsFollowTheCountAndAClaimPaysOnceAndGoesLast) {
    auto* popup = Open<DailyQuestPopup>();
    ASSERT_TRUE(Shown(popup));
    DailyQuestItemPresenter* row = Row(*popup, "DQ_1");
    ASSERT_NE(row, nullptr);
    // The label reads count/target, here 0 of 3. Until the target is met the row offers its go
    // button, and then the claim button takes that place.
    EXPECT_EQ(row->currentObjectiveText->text, "0/3");
    EXPECT_EQ(row->descriptionText->text, engine::Localization::Format("Q_3", 3));
    EXPECT_TRUE(Active(row->goButton));
    EXPECT_FALSE(Active(row->claimButton));

    Send(SunvaleQuestKey::Q_3, 2);
    Frame();
    EXPECT_EQ(row->currentObjectiveText->text, "2/3");
    EXPECT_TRUE(Active(row->goButton));
    Send(SunvaleQuestKey::Q_3);
    Frame();
    EXPECT_EQ(row->currentObjectiveText->text, "3/3");
    EXPECT_TRUE(Active(row->claimButton));
    EXPECT_FALSE(Active(row->goButton));

    // This claim goes through the button on screen. It pays 2 tokens and 1 experience, and
    // afterwards the row shows its completed mark in place of both buttons.
    ASSERT_TRUE(TapButton("Claim"));
    Seconds(0.8);
    EXPECT_EQ(Tokens(), 2);
    EXPECT_TRUE(Quests().IsClaimedQuest("DQ_1"));
    EXPECT_EQ(Quests().GetDailyExp(), 1);
    EXPECT_FALSE(Active(row->claimButton));
    EXPECT_FALSE(Active(row->goButton));
    EXPECT_TRUE(row->completedObj->activeInHierarchy());
    EXPECT_EQ(RowOrder(*popup).back(), "DQ_1");
    EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), "completed_daily_quest_id_DQ_1"),
              analytics->events.end());

    // The handler is called directly because the claim button is now hidden and can't be tapped.
    // The refusal must therefore come from the claim itself.
    row->OnClickClaimButton();  // a second claim of the same quest
    EXPECT_EQ(Tokens(), 2);
    EXPECT_EQ(Quests().GetDailyExp(), 1);
    // The fourth notification arrives after the claim. The count passes the target, yet this must
    // not bring the claim button back.
    Send(SunvaleQuestKey::Q_3);
    Frame();
    EXPECT_EQ(row->currentObjectiveText->text, "4/3") << "a claimed quest keeps counting";
    EXPECT_FALSE(Active(row->claimButton));
}

TEST_F(DailyQuestTest, TheChestOpensOnceAfterFiveClaims) {
    auto* popup = Open<DailyQuestPopup>();
    DailyQuestExpPresenter& exp = *popup->expPresenter;
    EXPECT_EQ(exp.expText->text, "0/5");
    EXPECT_FALSE(exp.claimButton->BtnClick()->interactable);
    // Called past the disabled button with 0 of 5 experience, so the method has to check the
    // threshold on its own.
    exp.ClaimReward();
    EXPECT_EQ(Gems(), 0);

    ClaimAll(*popup);
    EXPECT_EQ(exp.expText->text, "5/5");
    for (const auto& pip : exp.expList) EXPECT_TRUE(pip->fillImage->activeSelf());
    EXPECT_TRUE(exp.claimButton->BtnClick()->interactable);

    ASSERT_TRUE(TapButton("Chest"));
    EXPECT_EQ(Gems(), 3);
    EXPECT_TRUE(Quests().CheckReceiveReward(5));
    EXPECT_FALSE(exp.claimButton->BtnClick()->interactable);
    // The second call finds the chest already received, so the gems stay at 3 and do not become 6.
    exp.ClaimReward();
    EXPECT_EQ(Gems(), 3);
}

TEST_F(DailyQuestTest, MidnightDrawsANewDayAndTheShownDialogForgetsYesterday) {
    // Yesterday: every quest claimed, the chest open, a booster tried.
    auto* popup = Open<DailyQuestPopup>();
    ClaimAll(*popup);
    popup->expPresenter->ClaimReward();
    Quests().AddBoosterTrial(2);
    // The dialog is closed before the date changes, so it is off screen while the quests are
    // redrawn.
    ASSERT_TRUE(TapButton("Close"));
    Seconds(1);

    // Two seconds before midnight. The bounds on the remaining time, 0.5 to 2.5 s, leave room for
    // the 0.6 s of frames that follow.
    clock->Set(LocalSeconds(2026, 3, 14, 23, 59, 58));
    Seconds(0.6);
    EXPECT_EQ(Quests().GetDailyExp(), 5) << "still the same day";
    EXPECT_GT(system->OffsetTime().TotalSeconds(), 0.5);
    EXPECT_LT(system->OffsetTime().TotalSeconds(), 2.5);

    clock->Set(LocalSeconds(2026, 3, 15, 0, 0, 1));
    Seconds(0.6);
    // The stored time is the start of the new day, not the moment of the draw at 0:00:01.
    EXPECT_EQ(DateTime{Quests().GetTime()}, DateTime::FromParts(2026, 3, 15));
    EXPECT_EQ(Quests().GetDailyExp(), 0);
    EXPECT_FALSE(Quests().CheckReceiveReward(5));
    EXPECT_TRUE(Quests().data.boosterTrials.empty());
    EXPECT_EQ(Element("DQ_1").value, 0);
    EXPECT_FALSE(Element("DQ_1").isClaim);
    // About 24 hours less a second or two remain, and the tolerance of 0.01 h is 36 s.
    EXPECT_NEAR(system->OffsetTime().TotalHours(), 24, 0.01);

    // The pooled dialog shows today's experience, pips and chest, not yesterday's.
    auto* again = Open<DailyQuestPopup>();
    // The same object is opened again, so texts, pips and the button state would still be
    // yesterday's unless opening refreshed them. It also keeps the popup pointer good for the
    // checks below.
    ASSERT_EQ(again, popup);
    EXPECT_EQ(popup->expPresenter->expText->text, "0/5");
    for (const auto& pip : popup->expPresenter->expList) EXPECT_FALSE(pip->fillImage->activeSelf());
    EXPECT_FALSE(popup->expPresenter->claimButton->BtnClick()->interactable);
    EXPECT_EQ(Row(*popup, "DQ_1")->currentObjectiveText->text, "0/3");
    Send(SunvaleQuestKey::Q_3);
    EXPECT_EQ(Element("DQ_1").value, 1) << "the new day's listeners count";
}

TEST_F(DailyQuestTest, TheTutorialDrawKeepsBoosterTrialsAndTheOldListenersStop) {
    Send(SunvaleQuestKey::Q_3, 3);
    Quests().AddBoosterTrial(1);
    // With false the draw resets the counts but leaves the booster trials, while the change of day
    // above empties them.
    system->NewDailyQuest(false);
    Frame();
    EXPECT_EQ(Element("DQ_1").value, 0);
    EXPECT_EQ(Quests().data.boosterTrials, std::vector<int>{1});
    Send(SunvaleQuestKey::Q_3);
    EXPECT_EQ(Element("DQ_1").value, 1) << "only the new listener counts";
    // DQ_1 and DQ_5 share this topic, which makes two listeners. Listeners left from the first
    // draw would raise the number and count each notification twice.
    EXPECT_EQ(Observer::Instance().CountObservers(SunvaleQuestKey::Q_3), 2u);
}

TEST_F(DailyQuestTest, AQuestWhoseRowIsGoneGetsNoRowAndNoListener) {
    DailyQuest stored = Quests().data;
    stored.QuestElements["DQ_gone"] = {"DQ_gone", 4, false};
    Quests().Save(stored);
    // The record holds the extra quest, but creating it must add no item, so the system stays at
    // five. The dialog must skip the same record when it builds its rows.
    system->CreateQuest(stored.QuestElements["DQ_gone"]);
    EXPECT_EQ(system->questItems.size(), 5u);

    auto* popup = Open<DailyQuestPopup>();
    EXPECT_EQ(RowOrder(*popup), (std::vector<std::string>{"DQ_1", "DQ_2", "DQ_3", "DQ_4", "DQ_5"}));
}

TEST_F(DailyQuestTest, ALaterDateAtLaunchRedrawsAtOnce) {
    Send(SunvaleQuestKey::Q_3, 2);
    clock->Set(LocalSeconds(2026, 3, 16, 9, 0));
    // A fresh record object stands in for a launch: it loads what was stored, finds an older date
    // and draws again during OnLoad. The count of 2 sent above is therefore back at 0.
    SunvaleDailyQuestLocalData reloaded;
    reloaded.OnLoad(reloaded.KeyData());
    EXPECT_EQ(DateTime{reloaded.GetTime()}, DateTime::FromParts(2026, 3, 16));
    EXPECT_EQ(reloaded.GetDailyQuestElements().front().value, 0);
    SunvaleDailyQuestLocalData stored;
    stored.OnLoad(stored.KeyData());
    EXPECT_EQ(DateTime{stored.GetTime()}, DateTime::FromParts(2026, 3, 16)) << "saved at once";
}

}  // namespace
}  // namespace metatest
