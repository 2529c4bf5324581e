/*
 * Tests areas that are bought open, with the marker, the pad and the popups around them. The area
 * manager compares the player's level with the area's and shows the marker, the pad or the opened
 * contents. The pad moves money into the area's record bit by bit, and a full payment turns the
 * record to level 1. Tests that restart build the same area again from the save, so what is
 * checked after a restart comes from the record and not from old objects.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SunvaleQuestKey.h"
#include "screens/levelup/PlayerLevelConditionPopup.h"
#include "world/progression/AreaManager.h"
#include "world/progression/LockArea.h"
#include "world/progression/UnLockArea.h"
#include "world/progression/UnlockBooster.h"

namespace {

using engine::GameObject;

// Long enough for one visit to pass the entry delay and the whole fill, with 0.1 s to spare. A
// payment that still falls short after this was stopped by lack of money or by a hidden pad, not
// by time.
constexpr double kPayment = UnlockObject::kEnterDelaySeconds + UnlockObject::kFillSeconds + 0.1;
constexpr int kAreaPrice = 500;  // AREA_2's row in the fixture's Expand_Areas

// Builds areas by hand and counts Q_1 notices. Call Start first, since the helpers use the world
// and the save it prepares.
class AreaManagerTest : public ProgressionFixture {
  protected:
    struct Area {
        AreaManager* manager = nullptr;
        UnLockArea* pad = nullptr;
        GameObject* marker = nullptr;
        GameObject* contents = nullptr;  // shown once open
        GameObject* barrier = nullptr;   // shown while closed
        GameObject* rooms = nullptr;
    };

    // An area made the way the inn's plan makes one: a pad and a marker that start hidden,
    // its contents, and what stands in the way while it is closed.
    Area AddArea(const std::string& id, int levelUnlock) {
        Area area;
        GameObject* root = world->CreateGameObject(id);
        // The root stays inactive while the parts are wired, so the manager and the pad don't
        // start with empty fields. Switching it on at the end starts them together.
        root->SetActive(false);
        GameObject* padObject = world->CreateGameObject(id + "_Pad", &root->transform());
        padObject->SetActive(false);
        padObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        area.pad = padObject->AddComponent<UnLockArea>();
        area.pad->id = id;
        area.pad->timerBuild = world->CreateGameObject("TimerBuild", &padObject->transform());
        area.pad->currencyText = area.pad->timerBuild->AddComponent<engine::Text>();
        area.marker = world->CreateGameObject("Lock", &root->transform());
        area.marker->SetActive(false);
        area.contents = world->CreateGameObject("Contents", &root->transform());
        area.barrier = world->CreateGameObject("Barrier", &root->transform());
        area.rooms = world->CreateGameObject("Rooms", &root->transform());
        area.rooms->SetActive(false);
        area.manager = root->AddComponent<AreaManager>();
        area.manager->id = id;
        area.manager->levelUnlock = levelUnlock;
        area.manager->unLockArea = area.pad;
        area.manager->lockArea = area.marker;
        area.manager->roomPosition = area.rooms;
        area.manager->enableObjects.push_back(area.contents);
        area.manager->disableObjects.push_back(area.barrier);
        root->SetActive(true);
        Frames(kFrame * 2);
        return area;
    }

    // Sets the count back to zero and then listens. Call it before the step under test: the first
    // area opens while it is being added, so a later call would miss its notice.
    void CountQuests() {
        areaQuests = 0;
        Observer::Instance().AddObserver(
            SunvaleQuestKey::Q_1, Observer::Bind(this, [this](const Observer::Payload&) { ++areaQuests; }));
    }

    // The argument is experience, not levels: 10 takes a new player to level 2, and 20 more to
    // level 3.
    void LevelUp(int exp) {
        saves->PlayerLevelLocalData()->AddExp(exp);
        Frames(kFrame);
    }

    int areaQuests = 0;
};

TEST_F(AreaManagerTest, AClosedAreaShowsItsMarkerALevelAheadAndItsPadFromItsLevel) {
    Start(1000);
    // The player is at level 1 and the area needs 2. One level short is the case where the marker
    // shows and the pad doesn't.
    Area area = AddArea("AREA_2", 2);
    EXPECT_TRUE(area.marker->activeSelf()) << "the next level, 2, is the area's";
    EXPECT_FALSE(area.pad->gameObject().activeSelf());
    EXPECT_FALSE(area.contents->activeSelf());
    EXPECT_TRUE(area.barrier->activeSelf());
    EXPECT_FALSE(area.rooms->activeSelf());
    EXPECT_EQ(area.pad->currencyText->text, "500");

    LevelUp(10);
    ASSERT_EQ(saves->PlayerLevelLocalData()->GetCurrentLevel(), 2);
    EXPECT_FALSE(area.marker->activeSelf());
    EXPECT_TRUE(area.pad->gameObject().activeSelf());

    CountQuests();
    // The trigger is called directly, with no physics involved. The player never leaves, so one
    // visit pays the full 500 and leaves 500 of the 1000.
    area.pad->OnTriggerEnter(Body());
    Frames(kPayment);
    EXPECT_EQ(Money(), 1000 - kAreaPrice);
    EXPECT_EQ(Record("AREA_2").level, 1);
    EXPECT_EQ(Record("AREA_2").filledCurrency, 0) << "the purchase takes what was paid with it";
    EXPECT_EQ(areaQuests, 1);
    EXPECT_TRUE(area.manager->unlocked);
    EXPECT_FALSE(area.pad->gameObject().activeSelf());
    EXPECT_FALSE(area.barrier->activeSelf());
    EXPECT_TRUE(area.rooms->activeSelf());
    EXPECT_TRUE(area.contents->activeSelf());

    // Open is final: later levels change nothing, and a restart reopens it without a quest.
    LevelUp(20);
    EXPECT_FALSE(area.marker->activeSelf());
    Restart();
    CountQuests();
    // A new set of objects over the saved record. Level 1 in it must open the area at start,
    // without the pad and without another quest notice.
    Area again = AddArea("AREA_2", 2);
    EXPECT_TRUE(again.manager->unlocked);
    EXPECT_TRUE(again.contents->activeSelf());
    EXPECT_FALSE(again.barrier->activeSelf());
    EXPECT_EQ(areaQuests, 0);
}

TEST_F(AreaManagerTest, AnAreaTwoLevelsAwayShowsNeitherMarkerNorPad) {
    Start(1000);
    // At level 1 the next level is 2, so an area that needs 3 is still too far away for its
    // marker.
    Area area = AddArea("AREA_2", 3);
    EXPECT_FALSE(area.marker->activeSelf());
    EXPECT_FALSE(area.pad->gameObject().activeSelf());
    // Goes around the trigger and starts the pad directly. There is money enough for the price, so
    // an unchanged 1000 means that being hidden is what stops the payment.
    area.pad->isStart = true;
    area.pad->StartChecking({}, nullptr);
    Frames(kPayment);
    EXPECT_EQ(Money(), 1000) << "a hidden pad takes nothing";
}

TEST_F(AreaManagerTest, APartPaymentSurvivesChangeNoticesAndARestart) {
    // 200 is less than the price of 500, so the pad runs the purse down and stops before the
    // purchase.
    Start(200);
    LevelUp(10);
    Area area = AddArea("AREA_2", 2);
    area.pad->OnTriggerEnter(Body());
    Frames(kPayment);
    const int paid = area.pad->currencyFilled;
    // The bound leaves open how much the last steps of the fill take; the sum checked next is
    // exact, so what left the purse lies on the pad.
    ASSERT_GT(paid, 150);
    EXPECT_EQ(Money() + paid, 200);
    EXPECT_EQ(Record("AREA_2").filledCurrency, paid);
    EXPECT_EQ(Record("AREA_2").level, -1) << "not bought";

    // Both notices can make the area look at its state again. The part payment must neither fall
    // back to zero nor be booked twice when that happens.
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("Room_2"));
    Observer::Instance().Notify(ObserverKey::ADD_EXP);
    Frames(0.2);
    EXPECT_EQ(area.pad->currencyFilled, paid);
    EXPECT_EQ(Record("AREA_2").filledCurrency, paid);

    Restart();
    Area again = AddArea("AREA_2", 2);
    EXPECT_EQ(again.pad->currencyFilled, paid);
    EXPECT_EQ(again.pad->currencyText->text, std::to_string(kAreaPrice - paid));
    // Refilled so that the rest can be paid. If 200 was paid before, 300 is still due and 700
    // remains.
    saves->MoneyLocalData()->Save(1000);
    again.pad->OnTriggerEnter(Body());
    Frames(kPayment);
    EXPECT_EQ(Money(), 1000 - (kAreaPrice - paid)) << "only the rest is asked";
    EXPECT_EQ(Record("AREA_2").level, 1);
    EXPECT_EQ(Record("AREA_2").filledCurrency, 0);
}

// The player has no money and sets foot on no pad, so the opening can come from nothing but the
// start of the area itself.
TEST_F(AreaManagerTest, TheFirstAreaOpensByItselfAndCountsOnlyItsFirstStart) {
    Start(0);
    CountQuests();
    std::vector<std::string> openings;
    // Must be added before the area, because the announcement goes out while the manager wakes.
    Observer::Instance().AddObserver(ObserverKey::UNLOCK_AREA,
                                     Observer::Bind(this, [&](const Observer::Payload& p) {
                                         openings.push_back(std::any_cast<std::string>(p));
                                     }));
    Area first = AddArea("AREA_1", 1);
    EXPECT_TRUE(first.manager->unlocked);
    EXPECT_TRUE(first.contents->activeSelf());
    EXPECT_EQ(Record("AREA_1").level, 1);
    EXPECT_EQ(areaQuests, 1);
    EXPECT_FALSE(openings.empty());
    // Looks at the first announcement alone, so further ones may follow without failing the test.
    EXPECT_EQ(openings.front(), "AREA_1") << "every area manager announces the first area when it wakes";

    Restart();
    CountQuests();
    Area again = AddArea("AREA_1", 1);
    EXPECT_TRUE(again.manager->unlocked);
    EXPECT_EQ(areaQuests, 0);
}

TEST_F(AreaManagerTest, TheLockMarkerFloatsTheLevelBubbleWhileThePlayerStandsInIt) {
    Start(0);
    GameObject* bubbleObject = world->CreateGameObject("LevelBubble");
    // The heights differ on purpose: the bubble must take x and z from the marker at (12, 0, -4)
    // but keep its own y of 3.
    bubbleObject->transform().SetPosition({0, 3, 0});
    GameObject* number = world->CreateGameObject("Number", &bubbleObject->transform());
    auto* bubble = bubbleObject->AddComponent<PlayerLevelConditionPopup>();
    bubble->levelConditionText = number->AddComponent<engine::Text>();
    GameObject* markerObject = world->CreateGameObject("Lock");
    markerObject->transform().SetPosition({12, 0, -4});
    auto* marker = markerObject->AddComponent<LockArea>();
    marker->levelCondition = 5;
    Frames(kFrame);

    marker->OnTriggerEnter(Body());
    Frames(PlayerLevelConditionPopup::kTweenSeconds + 0.1);
    EXPECT_EQ(bubble->levelConditionText->text, "5");
    EXPECT_EQ(bubble->transform().position(), engine::Vec3(12, 3, -4))
        << "over the marker, at its own height";
    EXPECT_GT(bubble->transform().localScale().x, 0.9f);
    // Leaving shrinks the bubble to almost nothing, and the scale is what tells whether it can be
    // seen.
    marker->OnTriggerExit(Body());
    Frames(PlayerLevelConditionPopup::kTweenSeconds + 0.1);
    EXPECT_LT(bubble->transform().localScale().x, 0.01f);
}

TEST_F(AreaManagerTest, ABoosterSpotOpensItsOfferAfterAStandStillOrAtTheSensorsTouch) {
    Start(0);
    auto* spot = world->CreateGameObject("BoosterSpot")->AddComponent<UnlockBooster>();
    int offers = 0;
    spot->_callBackOpenPopup = [&offers] { ++offers; };
    Frames(kFrame);

    spot->OnTriggerEnter(Body());
    // The two waits add up to 1 s, more than the stand time, but the player leaves after the
    // first. No offer at the end means that leaving cancels the countdown and doesn't just hide
    // it.
    Frames(0.5);
    spot->OnTriggerExit(Body());
    Frames(0.5);
    EXPECT_EQ(offers, 0) << "left before 0.75 s";

    spot->OnTriggerEnter(Body());
    Frames(UnlockBooster::kStandSeconds + 0.05);
    EXPECT_EQ(offers, 1);

    int completions = 0;
    // One number checks two things: an empty value adds 1 and a filled one adds 10. A result of 1
    // therefore means one call with nothing in it, while 2 would mean two calls.
    spot->StartChecking({},
                        [&completions](const std::any& value) { completions += value.has_value() ? 10 : 1; });
    EXPECT_EQ(offers, 2) << "the sensor's touch opens it at once";
    spot->OnFillCompleted();
    EXPECT_EQ(completions, 1) << "the sensor hears of the taken offer, with nothing";
}

// Zero is the answer whenever no number can be read: no underscore, letters after it, or nothing
// after it. AREA_12 shows that the whole number is read, not one digit.
TEST(UnLockAreaNumber, IsTheIntegerAfterTheLastUnderscore) {
    EXPECT_EQ(UnLockArea::AreaNumber("AREA_3"), 3);
    EXPECT_EQ(UnLockArea::AreaNumber("AREA_12"), 12);
    EXPECT_EQ(UnLockArea::AreaNumber("AREA"), 0);
    EXPECT_EQ(UnLockArea::AreaNumber("AREA_x"), 0);
    EXPECT_EQ(UnLockArea::AreaNumber("AREA_"), 0);
}

}  // namespace
