/*
 * Tests side-room pads, whose single purchase depends on one condition from a table row. The
 * condition is either another position's level or the player's own level, and the two are tested
 * again on different notices. An id without a row leaves the pad without data or observers.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "core/bus/ObserverKey.h"

namespace {

constexpr double kPayment = UnlockObject::kEnterDelaySeconds + UnlockObject::kFillSeconds + 0.1;

using OtherRoomPositionTest = ProgressionFixture;

TEST_F(OtherRoomPositionTest, ASideRoomOpensWithItsConditionAndIsBoughtOnce) {
    Start(500);
    OtherRoomPosition& pad = AddPad<OtherRoomPosition>("WC_1");
    EXPECT_FALSE(pad.HasUpgrade()) << "Room_3 is not built";
    EXPECT_FALSE(pad.unlock->activeSelf());

    // The condition's position announces exactly the level asked for: the marker shows at
    // once, the pad itself with the next re-test.
    Observer::Instance().Notify(ObserverKey::UNLOCK_POSITION, UnlockInfo{"Room_3", 1});
    // Marker and pad follow different sources: the marker believes the notice, while the pad reads
    // the saved level, which is still missing here.
    EXPECT_TRUE(pad.unlock->activeSelf());
    EXPECT_FALSE(pad.HasUpgrade());
    saves->ObjectInformationLocalData()->ChangedObjectLevel("Room_3", 1, 0);
    Frames(0.1);
    EXPECT_TRUE(pad.HasUpgrade());
    EXPECT_EQ(pad.currencyText->text, "100");

    const int expBefore = saves->PlayerLevelLocalData()->GetCurrentExp();
    pad.OnTriggerEnter(Body());
    Frames(kPayment);
    EXPECT_EQ(Record("WC_1").level, 1);
    // The row's price of 100 is taken from 500.
    EXPECT_EQ(Money(), 400);
    EXPECT_EQ(saves->PlayerLevelLocalData()->GetCurrentExp(), expBefore + 2) << "the row's stars";
    // A next level would be offered after the level notice, so the test waits past it before
    // expecting nothing.
    Frames(RoomPosition::kLevelNoticeSeconds + 0.1);
    EXPECT_FALSE(pad.HasUpgrade()) << "a side room is bought once";
    EXPECT_FALSE(pad.unlock->activeSelf());
}

TEST_F(OtherRoomPositionTest, APlayerLevelConditionIsTestedAgainWhenAPopupCloses) {
    Start(500);
    OtherRoomPosition& pad = AddPad<OtherRoomPosition>("Parking_1");
    EXPECT_FALSE(pad.HasUpgrade());
    // Parking_1 asks for player level 2, which starts at 10 experience.
    saves->PlayerLevelLocalData()->AddExp(10);
    ASSERT_EQ(saves->PlayerLevelLocalData()->GetCurrentLevel(), 2);
    EXPECT_FALSE(pad.HasUpgrade()) << "nothing has told the pad yet";
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PopupLevelUp"));
    EXPECT_TRUE(pad.HasUpgrade());
    EXPECT_EQ(pad.currencyText->text, "300");
}

TEST_F(OtherRoomPositionTest, ASlotWithoutARowStaysAsPlacedAndListensToNothing) {
    Start(500);
    // Counted before the pad exists, so that an unchanged count means it added no observer.
    const size_t listeners = Observer::Instance().CountObservers(ObserverKey::CHANGE_OBJECT_INFORMATION);
    OtherRoomPosition& pad = AddPad<OtherRoomPosition>("WC_9");
    EXPECT_EQ(pad.data, nullptr);
    EXPECT_EQ(Observer::Instance().CountObservers(ObserverKey::CHANGE_OBJECT_INFORMATION), listeners);
}

}  // namespace
