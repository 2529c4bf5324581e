/*
 * Tests guest-room pads beyond the payment itself: when a level is offered, when a purchase is
 * announced, how a broken room is repaired and how the tutorial limits Room_2. A purchase is saved
 * at once, but its notice comes later, and the other pads test their conditions only then. Stored
 * records and tutorial steps are therefore written before the pad is added, and time is run past
 * the notice before the next pad is expected.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "core/bus/ObserverKey.h"
#include "world/rooms/RoomController.h"

namespace {

constexpr double kPayment = UnlockObject::kEnterDelaySeconds + UnlockObject::kFillSeconds + 0.1;
// Just past the delay between a new level and its notice.
constexpr double kNotice = RoomPosition::kLevelNoticeSeconds + 0.1;

using RoomPositionTest = ProgressionFixture;

TEST_F(RoomPositionTest, TheFirstRoomIsAlwaysUnlockedAndAnnouncedLater) {
    Start(100);
    // Stored at level 0 on purpose: adding the pad has to raise it to 1.
    saves->ObjectInformationLocalData()->SaveObjectInformation({"Room_1", 0, false, 0});
    int notices = 0;
    const auto listener = Observer::Bind(this, [&notices](const Observer::Payload& p) {
        // Other objects may announce changes too, so only notices that carry Room_1's id are
        // counted.
        if (const auto* id = std::any_cast<std::string>(&p); id && *id == "Room_1") ++notices;
    });
    Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION, listener);
    MainRoomPosition& pad = AddRoomPad("Room_1");
    EXPECT_EQ(Record("Room_1").level, 1);
    EXPECT_EQ(pad.Level(), 1);
    EXPECT_EQ(notices, 0) << "the notice waits 2 s";
    Frames(kNotice);
    EXPECT_EQ(notices, 1);
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION, listener);
}

TEST_F(RoomPositionTest, ThePadShowsWhenTheNextLevelsConditionHolds) {
    struct Row {
        const char* id;
        int level;
        bool storageBuilt;
        bool shown;
        const char* price;
    };
    // The level is the stored one and the price that of the next: at level 1, Room_2 shows
    // costUpgrade[1], which is 180. At level 2 the array has no further entry, so even a built
    // storage offers nothing.
    const Row rows[] = {
        {"Room_2", 0, false, true, "100"},                                  // Room_1 is built
        {"Room_2", 1, false, false, ""},                                    // waits for the storage
        {"Room_2", 1, true, true, "180"},  {"Room_2", 2, true, false, ""},  // the last level of its row
        {"Room_3", 0, true, false, ""},  // an empty condition id never holds
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.id) + " at " + std::to_string(row.level));
        Start(500);
        saves->ObjectInformationLocalData()->SaveObjectInformation({row.id, row.level, false, 0});
        if (row.storageBuilt)
            saves->ObjectInformationLocalData()->SaveObjectInformation({"Storage_1", 1, false, 0});
        MainRoomPosition& pad = AddRoomPad(row.id);
        EXPECT_EQ(pad.HasUpgrade(), row.shown);
        // A hidden pad has no price worth comparing.
        if (row.shown) {
            EXPECT_EQ(pad.currencyText->text, row.price);
        }
    }
}

TEST_F(RoomPositionTest, APurchaseMakesTheNextPadsAppearAfterTheNotice) {
    Start(500);
    MainRoomPosition& second = AddRoomPad("Room_2");
    MainRoomPosition& first = AddRoomPad("Room_1");
    EXPECT_FALSE(first.HasUpgrade()) << "Room_1's upgrade needs Room_2 at level 2";
    // Saved before the purchase, so that the condition of Room_2's second level already holds when
    // the notice comes.
    saves->ObjectInformationLocalData()->SaveObjectInformation({"Storage_1", 1, false, 0});
    second.OnTriggerEnter(Body());
    Frames(kPayment);
    EXPECT_EQ(Record("Room_2").level, 1);
    EXPECT_FALSE(second.HasUpgrade());
    Frames(kNotice);
    EXPECT_TRUE(second.HasUpgrade()) << "the level-2 pad of Room_2, now that the storage is built";
    EXPECT_EQ(second.currencyText->text, "180");
    // The body is still on the pad from the first purchase, and a payment starts only on entry.
    second.OnTriggerExit(Body());
    second.OnTriggerEnter(Body());
    Frames(kPayment);
    EXPECT_EQ(Record("Room_2").level, 2) << "saved at once, before the choice closes";
    // The second level is announced after a different delay from the first. Room_1 waits for
    // Room_2 at level 2, so its pad appears only after that notice.
    Frames(MainRoomPosition::kChoiceNoticeSeconds + 0.1);
    EXPECT_TRUE(first.HasUpgrade()) << "with no dialog to wait for, the notice follows";
    EXPECT_EQ(first.currencyText->text, "280");
    EXPECT_EQ(Money(), 500 - 100 - 180);
}

TEST_F(RoomPositionTest, ABrokenRoomIsRepairedForThePlayersLevelTimesFiftyAndKeepsItsLevel) {
    Start(500);
    // Level 1, not broken, with 30 already paid towards level 2.
    saves->ObjectInformationLocalData()->SaveObjectInformation({"Room_2", 1, false, 30});
    MainRoomPosition& pad = AddRoomPad("Room_2");
    // The room lost its battle while reserved for the requesting guest.
    auto* room = world->CreateGameObject("Room", &pad.transform())->AddComponent<RoomController>();
    Frames(kFrame);
    room->isAvailableRoom = false;
    pad.RoomBroken();
    EXPECT_FALSE(room->IsAvailableRoom());
    EXPECT_TRUE(pad.HasUpgrade());
    // At player level 1 the repair costs 50, not the 180 of the next level, and the 30 paid
    // earlier is not taken off.
    EXPECT_EQ(pad.CurrencyNeeded(), saves->PlayerLevelLocalData()->GetCurrentLevel() * 50);
    EXPECT_EQ(pad.CurrencyFilled(), 0) << "an earlier partial payment does not count";
    pad.OnTriggerEnter(Body());
    Frames(kPayment);
    // Paying a repair clears the broken mark but must not raise the level as a purchase would.
    EXPECT_EQ(Record("Room_2").level, 1);
    EXPECT_FALSE(Record("Room_2").isBroken);
    EXPECT_EQ(Money(), 450);
    EXPECT_FALSE(pad.HasUpgrade()) << "Room_2's next level still waits for the storage";
    EXPECT_TRUE(room->IsAvailableRoom()) << "repaired, the room takes guests again";
}

TEST_F(RoomPositionTest, TheTutorialHoldsRoom2sPadUntilItsStepAndThenOffersIt) {
    struct Row {
        int step;
        bool trigger;
        bool shown;
    };
    // Step 3 cleans a room: the pad may show but cannot be paid. Step 4 offers it.
    for (const Row row : {Row{3, false, true}, Row{4, true, true}, Row{18, true, true}}) {
        SCOPED_TRACE(row.step);
        Start(500);
        // Written after Start, which saves step 18, and before the pad is added, so that the pad
        // starts up with this step.
        saves->TutorialLocalData()->Save(row.step);
        MainRoomPosition& pad = AddRoomPad("Room_2");
        EXPECT_EQ(pad.HasUpgrade(), row.shown);
        // Showing and paying are separate: with its collider off, the visible pad cannot notice
        // the body.
        EXPECT_EQ(pad.boxCollider->enabled(), row.trigger);
        // A change notice before the step (the first area is stored at the first start)
        // re-tests the pad, and must not open it early: the step would be stranded.
        Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("AREA_1"));
        Frames(kFrame);
        EXPECT_EQ(pad.HasUpgrade(), row.shown);
        EXPECT_EQ(pad.boxCollider->enabled(), row.trigger);
    }
}

TEST_F(RoomPositionTest, BuildingRoom2PassesOnlyItsOwnTutorialStep) {
    struct Row {
        int step, after;
    };
    for (const Row row : {Row{4, 5}, Row{6, 6}}) {
        SCOPED_TRACE(row.step);
        Start(500);
        // Step 4 is the one that building Room_2 completes, so it moves on to 5. At step 6 the
        // same purchase leaves the index alone, which keeps a late purchase from skipping a step.
        saves->TutorialLocalData()->Save(row.step);
        AddRoomPad("Room_2").OnTriggerEnter(Body());
        Frames(kPayment);
        EXPECT_EQ(Record("Room_2").level, 1);
        EXPECT_EQ(saves->TutorialLocalData()->GetTutorialIndex(), row.after);
    }
}

}  // namespace
