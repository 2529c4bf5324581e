/*
 * Tests how a pad takes money while the player's body stands on it. Entering starts a delay and
 * then a timed fill, which moves the price from the wallet to the pad's record in small steps;
 * leaving pauses it, and the last step raises the level and clears the record. The rule behind
 * most checks is that wallet plus recorded payment stays constant until the purchase. The final
 * test covers the base controller that tells listeners whether a condition holds.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "core/bus/ObserverKey.h"
#include "world/progression/UnlockInfo.h"

namespace {

// Covers one uninterrupted payment from stepping on to the last step, with a small margin for
// frame rounding.
constexpr double kPayment = UnlockObject::kEnterDelaySeconds + UnlockObject::kFillSeconds + 0.1;

TEST(PayPadSoundStepTest, IsAFortiethOfThePriceAndAtLeastTen) {
    struct Row {
        int price;
        int step;
    };
    // 1000 / 40 gives 25 and 4000 / 40 gives 100, while 300 / 40 is below 10 and is raised to it.
    // A price of 0 also gives 10, so the step is never zero.
    for (const Row row : {Row{1000, 25}, Row{300, 10}, Row{400, 10}, Row{4000, 100}, Row{0, 10}})
        EXPECT_EQ(UnlockObject::SoundStep(row.price, UnlockObject::kFillSeconds), row.step) << row.price;
}

using PayPadTest = ProgressionFixture;

TEST_F(PayPadTest, StandingOnThePadPaysItInStepsAndBuildsTheRoom) {
    Start(500);
    std::vector<UnlockInfo> unlocks;
    // The callback holds a reference to the local vector, so it has to be removed before the test
    // ends.
    const auto listener = Observer::Bind(this, [&unlocks](const Observer::Payload& p) {
        // The pointer form of any_cast gives null for a payload of another type, so such notices
        // are passed over.
        if (const auto* info = std::any_cast<UnlockInfo>(&p)) unlocks.push_back(*info);
    });
    Observer::Instance().AddObserver(ObserverKey::UNLOCK_POSITION, listener);
    MainRoomPosition& pad = AddRoomPad("Room_2");
    ASSERT_TRUE(pad.HasUpgrade()) << "Room_1 is built, so Room_2 is on offer";
    EXPECT_EQ(pad.currencyText->text, "100");
    pad.OnTriggerEnter(Body());
    Frames(UnlockObject::kEnterDelaySeconds + 0.05);
    bool sawPartial = false;
    // 140 frames are about 2.3 s; the loop normally ends earlier, at the purchase.
    for (int frame = 0; frame < 140; ++frame) {
        Frames(kFrame);
        // The check below must not run after the purchase: filledCurrency is back to 0 by then,
        // and the sum would be 400.
        if (Record("Room_2").level == 1) break;
        // The wallet and the saved payment always add up: no step is lost or paid twice.
        ASSERT_EQ(Money() + Record("Room_2").filledCurrency, 500) << "frame " << frame;
        sawPartial = sawPartial || (Money() > 400 && Money() < 500);
    }
    EXPECT_TRUE(sawPartial) << "the price is taken step by step";
    EXPECT_EQ(Money(), 400);
    EXPECT_EQ(Record("Room_2").level, 1);
    EXPECT_EQ(Record("Room_2").filledCurrency, 0);
    EXPECT_FALSE(pad.HasUpgrade()) << "the pad hides once paid";
    EXPECT_FALSE(pad.HasFillTween());
    Observer::Instance().RemoveObserver(ObserverKey::UNLOCK_POSITION, listener);
    ASSERT_FALSE(unlocks.empty());
    EXPECT_EQ(unlocks.back().positionID, "Room_2");
    EXPECT_EQ(unlocks.back().level, 1);
}

TEST_F(PayPadTest, AWalletShortOfTheNextStepPausesThePadUntilTheBodyStepsOnAgain) {
    Start(60);
    MainRoomPosition& pad = AddRoomPad("Room_2");
    pad.OnTriggerEnter(Body());
    // The two extra seconds show that the pad stays paused and does not finish late.
    Frames(kPayment + 2);
    const int paid = Record("Room_2").filledCurrency;
    // Where the fill stops depends on the size of the steps, so the test accepts a range: a step
    // that the wallet cannot cover is not taken in part.
    EXPECT_GT(paid, 40);
    EXPECT_LE(paid, 60);
    EXPECT_EQ(Money(), 60 - paid) << "the rest of the wallet stays unspent";
    EXPECT_LE(Record("Room_2").level, 0) << "a pad completes only with its whole price";
    EXPECT_TRUE(pad.HasUpgrade());
    EXPECT_EQ(pad.currencyText->text, std::to_string(100 - paid));

    saves->MoneyLocalData()->AddCurrency(100);
    Frames(1);
    EXPECT_EQ(Money(), 160 - paid) << "nothing resumes the pad while the body stays";
    // Only a new entry starts the payment again, so the body has to leave first.
    pad.OnTriggerExit(Body());
    pad.OnTriggerEnter(Body());
    Frames(kPayment);
    EXPECT_EQ(Record("Room_2").level, 1);
    // 60 + 100 - 100: over both visits the room costs exactly its price.
    EXPECT_EQ(Money(), 60);
}

TEST_F(PayPadTest, TheLastStepMustBePaidForThePadToComplete) {
    // One short of the price of 100, so only the very last step can fail.
    Start(99);
    MainRoomPosition& pad = AddRoomPad("Room_2");
    pad.OnTriggerEnter(Body());
    Frames(kPayment + 1);
    EXPECT_LE(Record("Room_2").level, 0);
    EXPECT_GE(Money(), 0);
    EXPECT_EQ(Money() + Record("Room_2").filledCurrency, 99);
    EXPECT_TRUE(pad.HasUpgrade());
}

TEST_F(PayPadTest, StepsOffPausesAndStepsOnResumesWithTheRemainingTime) {
    Start(500);
    MainRoomPosition& pad = AddRoomPad("Room_2");
    pad.OnTriggerEnter(Body());
    Frames(UnlockObject::kEnterDelaySeconds + 1.0);
    pad.OnTriggerExit(Body());
    const int afterOneSecond = Money();
    EXPECT_GT(afterOneSecond, 400);
    EXPECT_LT(afterOneSecond, 500);
    Frames(2);
    EXPECT_EQ(Money(), afterOneSecond) << "paused while off the pad";
    EXPECT_TRUE(pad.HasFillTween());
    pad.OnTriggerEnter(Body());
    // The two visits fill for 1.0 s and 1.1 s, so the pad completes here only by keeping the
    // progress of the first.
    Frames(UnlockObject::kEnterDelaySeconds + 1.1);
    EXPECT_EQ(Record("Room_2").level, 1) << "the paused fill goes on for the time it had left";
    EXPECT_EQ(Money(), 400);
}

TEST_F(PayPadTest, TheSensorCannotStartAPadTheBodyIsNotOn) {
    Start(500);
    MainRoomPosition& pad = AddRoomPad("Room_2");
    // Called directly, without an enter before it, the check must find no body on the pad and take
    // nothing.
    pad.StartChecking({}, nullptr);
    Frames(kPayment);
    EXPECT_EQ(Money(), 500);
    engine::GameObject* guest = world->CreateGameObject("Guest");
    // Any tag other than kPlayerBodyTag will do here.
    guest->SetTag("Customer");
    pad.OnTriggerEnter(*guest->AddComponent<engine::BoxCollider>());
    Frames(kPayment);
    EXPECT_EQ(Money(), 500) << "only the player's body arms a pad";
}

TEST_F(PayPadTest, APadDoesNotStartWithAnEmptyWallet) {
    Start(0);
    MainRoomPosition& pad = AddRoomPad("Room_2");
    pad.OnTriggerEnter(Body());
    Frames(kPayment);
    // With nothing to spend, the fill is not even created.
    EXPECT_FALSE(pad.HasFillTween());
    EXPECT_EQ(Record("Room_2").filledCurrency, 0);
}

TEST_F(PayPadTest, EachStepReachesTheStoreInOneCommitWithThePadsPayment) {
    Start(500);
    MainRoomPosition& pad = AddRoomPad("Room_2");
    int steps = 0, outside = 0;
    // The listener runs in the middle of a wallet change, which is the moment to see whether a
    // transaction is open. Wallet and pad record must be committed together, or a stop between
    // them would lose money or give away a payment.
    const auto listener = Observer::Bind(this, [&](const Observer::Payload&) {
        ++steps;
        if (!store->InTransaction()) ++outside;
    });
    Observer::Instance().AddObserver(ObserverKey::CHANGE_MONEY, listener);
    pad.OnTriggerEnter(Body());
    Frames(kPayment);
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_MONEY, listener);
    EXPECT_GT(steps, 10);
    EXPECT_EQ(outside, 0) << "a wallet change was committed apart from the pad's";
    // The transaction must also be closed again once the payment is over.
    EXPECT_FALSE(store->InTransaction());
}

TEST_F(PayPadTest, AHalfPaidPadKeepsWalletAndPriceAcrossARestart) {
    Start(60);
    AddRoomPad("Room_2").OnTriggerEnter(Body());
    Frames(kPayment);
    const int paid = Record("Room_2").filledCurrency;
    const int wallet = Money();
    ASSERT_GT(paid, 0);
    Restart();
    EXPECT_EQ(Money(), wallet);
    MainRoomPosition& again = AddRoomPad("Room_2");
    EXPECT_EQ(again.CurrencyFilled(), paid);
    EXPECT_EQ(again.currencyText->text, std::to_string(100 - paid));
    saves->MoneyLocalData()->AddCurrency(100);
    again.OnTriggerEnter(Body());
    Frames(kPayment);
    EXPECT_EQ(Record("Room_2").level, 1);
    // If 50 was paid and 10 was left, this is 10 + 100 - 50 = 60. Since wallet and payment add up
    // to 60, the result is 60 wherever the first fill stopped.
    EXPECT_EQ(Money(), wallet + 100 - (100 - paid)) << "only the rest of the price is asked";
}

}  // namespace

namespace {

// A condition that a test switches, to see when the controller tells its listeners.
struct SwitchedCondition : ObjectInformationController {
    bool CheckUpgradeCondition() override { return holds; }
    bool holds = false;
};

TEST_F(PayPadTest, TheBaseControllerTellsItsListenersOnlyWhenTheAnswerChanges) {
    Start(0);
    saves->ObjectInformationLocalData()->SaveObjectInformation({"AREA_2", 3, false, 0});
    auto* controller = world->CreateGameObject("Area")->AddComponent<SwitchedCondition>();
    Frames(kFrame);
    int told = 0;
    controller->AddHasConditionListener(this, [&told] { ++told; });
    controller->Setup("AREA_2");
    EXPECT_EQ(controller->Level(), 3);
    EXPECT_EQ(told, 0);
    controller->holds = true;
    // A notice for an unrelated id still makes this controller test again. The first finds the
    // answer changed from false to true and tells the listener; the second finds it unchanged.
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("Room_9"));
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("Room_9"));
    EXPECT_EQ(told, 1);
    controller->RemoveConditionListener(this);
    // The answer changes again, but the listener is gone, so the count must stay at 1.
    controller->holds = false;
    controller->ChangeObjectInformation({});
    EXPECT_EQ(told, 1);

    // The new level goes straight to the saved record, with no partial payment left on it.
    controller->SetLevel(4);
    EXPECT_EQ(Record("AREA_2").level, 4);
    EXPECT_EQ(Record("AREA_2").filledCurrency, 0);
    controller->Setup("NPC_7");
    EXPECT_EQ(controller->Level(), -1) << "an id without a record";
}

}  // namespace
