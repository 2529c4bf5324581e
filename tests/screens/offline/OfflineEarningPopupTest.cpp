/*
 * Opens the offline earnings dialog with a chosen time away and checks what closing it, doubling
 * it with gems and showing it again do to the saved cash. The exit time is written to the save
 * before the dialog opens, since the reward is worked out from it. Payment happens on closing,
 * once per showing.
 */
#include <gtest/gtest.h>

#include "../MetaFixture.h"
#include "core/data/DateTime.h"
#include "screens/offline/OfflineEarningPopup.h"

namespace hudtest {
namespace {

class OfflineEarningPopupTest : public MetaFixture {
  protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartHud(TutorialIndexEnum::Introduction);
    }
    // A negative argument puts the stored exit in the future: -600 adds 36,000 s to now.
    OfflineEarningPopup* OpenAfter(double minutesAway) {
        saves->OfflineEarning()->Save(DateTime::Now().AddSeconds(-minutesAway * 60).ticks);
        popups->ShowPopup<OfflineEarningPopup>();
        Seconds(0.5);
        return Showing<OfflineEarningPopup>();
    }
    int Cash() const { return saves->MoneyLocalData()->data; }
};

TEST_F(OfflineEarningPopupTest, ClosingPaysOnceAndStoresTheExitTime) {
    OfflineEarningPopup* popup = OpenAfter(60);
    ASSERT_NE(popup, nullptr);
    const int before = Cash();
    // Taken from the dialog rather than written as a number, so the test holds whatever the income
    // is.
    const int reward = popup->cashReward;
    EXPECT_EQ(popup->cashAmount->text, "+" + std::to_string(reward));
    popup->HidePopup(nullptr, false);
    popup->HidePopup(nullptr, false);  // a second close in the same showing pays nothing
    Seconds(2);
    EXPECT_EQ(Cash(), before + reward);
    // The new exit time is the moment of closing: seconds ago, not the hour before.
    EXPECT_LT(OfflineEarningPopup::MinutesAway(saves->OfflineEarning()->GetData(), DateTime::Now().ticks),
              0.5);
}

TEST_F(OfflineEarningPopupTest, GemsDoubleOnceAndTheDialogCloses) {
    // The price is 3, so 10 gems could pay for a second click as well; the remaining 7 therefore
    // proves a single charge.
    GiveGems(10);
    OfflineEarningPopup* popup = OpenAfter(30);
    ASSERT_NE(popup, nullptr);
    const int before = Cash();
    const int reward = popup->cashReward;
    popup->OnClickGemHandle();
    popup->OnClickGemHandle();  // the dialog is closing; no second payment or doubling
    // Doubling is guarded in itself, not just through the button: the payment stays at twice the
    // reward, not four times.
    popup->DoubleReward();
    Seconds(2);
    EXPECT_EQ(saves->GemLocalData()->data, 7);
    EXPECT_EQ(Cash(), before + 2 * reward);
    EXPECT_EQ(Showing<OfflineEarningPopup>(), nullptr);
}

TEST_F(OfflineEarningPopupTest, TooFewGemsDoubleNothing) {
    OfflineEarningPopup* popup = OpenAfter(30);
    ASSERT_NE(popup, nullptr);
    const int reward = popup->cashReward;
    popup->OnClickGemHandle();
    Seconds(0.5);
    EXPECT_FALSE(popup->IsDoubled());
    EXPECT_EQ(popup->cashReward, reward);
    EXPECT_NE(Showing<OfflineEarningPopup>(), nullptr);
}

TEST_F(OfflineEarningPopupTest, AClockSetBackPaysTheFloorOnly) {
    OfflineEarningPopup* popup = OpenAfter(-600);  // the exit lies ten hours ahead
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->cashReward, 10);
    // A second showing pays again, once.
    const int before = Cash();
    popup->HidePopup(nullptr, false);
    Seconds(1);
    // The same dialog object is shown again and may pay anew. The first close stored a fresh exit
    // time, so this showing is worth the floor of 10 too, which makes 20 in all.
    popups->ShowPopup<OfflineEarningPopup>();
    Seconds(0.5);
    ASSERT_EQ(Showing<OfflineEarningPopup>(), popup);
    popup->HidePopup(nullptr, false);
    Seconds(1);
    EXPECT_EQ(Cash(), before + 20);
}

}  // namespace
}  // namespace hudtest
