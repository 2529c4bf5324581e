/*
 * Runs the booster offers against the simulated clock: pick-ups appear at free points, wait for
 * the player, are paid for with gems or lapse, and return after a cooldown. The fixture replaces
 * the booster table, fills the save so that offers may come, and puts a ride spawner and a cash
 * spawner under one controller. Tests then move time on with Seconds and read each spawner's item,
 * flags and timer objects. The waits are chosen from the table rows in ChangeTables, so a changed
 * row needs changed waits.
 */
#include <gtest/gtest.h>

#include "core/bus/ObserverKey.h"
#include "core/ui/PopupUI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "player/PlayerFixture.h"
#include "player/boosters/BoosterAdsController.h"
#include "player/boosters/BoosterItemController.h"
#include "player/boosters/BoosterPositionController.h"
#include "player/boosters/PopupBoosterAds.h"
#include "player/controller/EquipmentStateManager.h"

namespace {

using engine::GameObject;

struct CashCase {
    float multiplier;
    int income;
    int paid;
};

TEST(BoosterOfferTest, CashIsTheIncomeShareRoundedToTensWithHalvesToEven) {
    // Rounding works on tens: 0.5 x 250 = 125 is 12.5 tens and goes to the even 12, so 120, while
    // 0.5 x 270 = 135 is 13.5 tens and goes to 14, so 140. Plain half-up rounding would fail the
    // first case.
    const CashCase cases[] = {{0.5f, 250, 120}, {0.5f, 270, 140}, {2, 1234, 2470}, {3, 0, 0}, {1, 15, 20}};
    for (const CashCase& c : cases)
        EXPECT_EQ(PopupBoosterAds::CashValue(c.multiplier, c.income), c.paid)
            << c.multiplier << " x " << c.income;
    // Both keys are made from the booster's name in the table: the icon path drops the space, the
    // setting is lower case with an underscore. Renaming a booster therefore changes which icon
    // and setting are looked up.
    EXPECT_EQ(PopupBoosterAds::IconPath("Cash Case"), "UI/BoosterIcon/CashCase");
    EXPECT_EQ(PopupBoosterAdsMoney::AttributionSetting("Cash Case"), "attribution.booster_cash_case");
}

class BoosterCycleTest : public PlayerFixture {
  protected:
    void ChangeTables(std::map<std::string, std::string>& tables) override {
        // The second field is the type that a spawner serves, so the two rides share one spawner
        // and can take turns. The tests also rely on 10 s of riding, a price of 3 gems, cooldowns
        // of 60 and 120 s, and offers of 30 s.
        tables["Data/Booster.csv"] =
            "Scooter,1,0,1.5,10,3,player_level,1,60,30,Ride Booster\n"
            "Skateboard,1,0,1.5,10,3,player_level,1,60,30,Ride Booster\n"
            "Cash Case,2,2,0,0,3,player_level,1,120,30,Cash Booster\n";
    }
    void SetUp() override {
        // Has to run first, since the world and the player used below are made there.
        PlayerFixture::SetUp();
        world->AddService<engine::EventSystem>();
        world->AddService<engine::CanvasSystem>();
        engine::Scene* scene = world->scenes().ActiveScene();
        saves->ObjectInformationLocalData()->SaveObjectInformation({.id = "AREA_1", .level = 1});
        saves->TutorialLocalData()->Save(18);  // offers wait for the tutorial's end
        GameObject* ui = world->CreateGameObject("PopupUI", nullptr, scene);
        ui->AddComponent<engine::Canvas>()->sortingOrder = 50;
        ui->AddComponent<engine::CanvasScaler>();
        popups = ui->AddComponent<UI::Presenter::Base::PopupUI>();
        // The player stands at the origin, so the points are 8 and 5 units away. The nearer one is
        // listed second on purpose of the first test: picking by creation order would give the
        // wrong point.
        for (engine::Vec3 at : {engine::Vec3(8, 0, 0), engine::Vec3(3, 0, 4)}) {
            GameObject* point = world->CreateGameObject("Point", nullptr, scene);
            point->transform().SetPosition(at);
            point->AddComponent<ElementBoosterPosition>()->levelAreaUnlock = 1;
        }
        GameObject* root = world->CreateGameObject("Boosters", nullptr, scene);
        root->AddComponent<BoosterPositionController>();
        controller = root->AddComponent<BoosterAdsController>();
        controller->charactersEquipment = player->charactersEquipment;
        rides = Spawner(*root, 1);
        cash = Spawner(*root, 2);
        controller->lstBoosterItemControllers = {rides, cash};
    }
    // Builds a spawner with its timer objects as children. SetUp runs no frame between creating
    // and wiring it, so the fields are in place before the spawner's first frame.
    BoosterItemController* Spawner(GameObject& root, int type) {
        GameObject* holder = world->CreateGameObject("Spawner", &root.transform());
        BoosterItemController* spawner = type == 2 ? holder->AddComponent<BoosterItemAdsMoney>()
                                                   : holder->AddComponent<BoosterItemController>();
        spawner->type = type;
        spawner->timeCondition =
            world->CreateGameObject("Countdown", &holder->transform())->AddComponent<TimeCondition>();
        spawner->despawnTimeObject = world->CreateGameObject("Offer", &holder->transform());
        spawner->durationTimeObject = world->CreateGameObject("Active", &holder->transform());
        return spawner;
    }
    // Treats an item that is being destroyed as gone, so tests don't depend on the moment its
    // object is really removed.
    BoosterItem* Item(BoosterItemController* spawner) {
        BoosterItem* item = spawner->ItemSpawn();
        return item && !item->gameObject().IsDestroying() ? item : nullptr;
    }

    UI::Presenter::Base::PopupUI* popups = nullptr;
    BoosterAdsController* controller = nullptr;
    BoosterItemController* rides = nullptr;
    BoosterItemController* cash = nullptr;
};

TEST_F(BoosterCycleTest, AnIgnoredPickUpDespawnsAndTheOtherRideReturnsAfterTheCooldown) {
    // Long enough for the spawners to start and place their first items; after two frames there is
    // nothing yet, as the last test shows.
    Seconds(1.5);
    BoosterItem* first = Item(rides);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Item(cash), nullptr);
    EXPECT_EQ(first->transform().position(), engine::Vec3(3, 0, 4)) << "the free point nearest the player";
    EXPECT_EQ(Item(cash)->transform().position(), engine::Vec3(8, 0, 0)) << "a point is free 1 unit away";
    EXPECT_TRUE(rides->despawnTimeObject->activeSelf());
    // Kept as a copy because the spawner's data will describe another ride by the end of the test.
    const std::string firstName = rides->DataItemSpawn()->nameBooster;

    Seconds(30);
    EXPECT_EQ(Item(rides), nullptr);
    EXPECT_FALSE(rides->despawnTimeObject->activeSelf());
    // The checks fall at 31.5, 90.5 and 92 s. A pick-up that came at 1 s leaves at 31 and may
    // return at 91, so the last two checks stand on either side of the cooldown's end.
    Seconds(59);
    EXPECT_EQ(Item(rides), nullptr) << "still cooling down";
    Seconds(1.5);
    ASSERT_NE(Item(rides), nullptr);
    EXPECT_NE(rides->DataItemSpawn()->nameBooster, firstName) << "the ride changes every time";
}

TEST_F(BoosterCycleTest, ARidePaidWithGemsMountsAndCountsItsDuration) {
    Seconds(1.5);
    // Exactly the price of one ride, so a balance of 0 later proves that the full price was taken.
    saves->GemLocalData()->AddCurrencyAndNotify(3);
    Seconds(0.5);
    Item(rides)->OpenPopupUnlockItem();
    Frames(2);
    auto* popup = world->FindObjectOfType<PopupBoosterAdsItem>();
    ASSERT_NE(popup, nullptr);
    Item(cash)->OpenPopupUnlockItem();
    Frames(2);
    EXPECT_EQ(world->FindObjectOfType<PopupBoosterAdsMoney>(), nullptr) << "one offer at a time";

    popup->OnClickGemHandle();
    Frames(2);
    EXPECT_EQ(saves->GemLocalData()->GetCurrency(), 0);
    EXPECT_TRUE(player->charactersEquipment->CheckEquipment());
    EXPECT_EQ(Item(rides), nullptr);
    EXPECT_TRUE(rides->hasDurationTime);
    EXPECT_FALSE(rides->despawnTimeObject->activeSelf());
    EXPECT_TRUE(rides->durationTimeObject->activeSelf());
    // The two frames since the payment already count, so this wait carries the ride just past its
    // 10 s.
    Seconds(10);
    EXPECT_FALSE(rides->hasDurationTime);
    EXPECT_FALSE(player->charactersEquipment->CheckEquipment());
}

TEST_F(BoosterCycleTest, APickUpWithItsOfferOpenStaysUntilTheOfferCloses) {
    Seconds(1.5);
    saves->GemLocalData()->AddCurrencyAndNotify(3);
    Seconds(0.5);
    BoosterItem* item = Item(cash);
    item->OpenPopupUnlockItem();
    Frames(2);
    auto* popup = world->FindObjectOfType<PopupBoosterAdsMoney>();
    ASSERT_NE(popup, nullptr);
    // One second more than the offer lasts. Comparing the pointer below also rules out that the
    // item was swapped for a new one.
    Seconds(31);
    ASSERT_EQ(Item(cash), item) << "not taken away under the open offer";

    // Read after the long wait and right before paying, so the difference is the bonus alone.
    const float wallet = saves->MoneyLocalData()->GetCurrency();
    popup->OnClickGemHandle();
    Frames(2);
    EXPECT_EQ(saves->GemLocalData()->GetCurrency(), 0);
    EXPECT_EQ(Item(cash), nullptr);
    EXPECT_TRUE(cash->hasDurationTime) << "the paid booster runs its duration";
    EXPECT_EQ(saves->MoneyLocalData()->GetCurrency(), wallet + static_cast<float>(popup->bonusValue));

    Seconds(124);  // 3 s of duration and 120 of cooldown
    BoosterItem* next = Item(cash);
    ASSERT_NE(next, nullptr);
    next->OpenPopupUnlockItem();
    Frames(2);
    // The offer time runs out again under the open popup, so closing it is the only thing left
    // that can remove the item.
    Seconds(31);
    ASSERT_EQ(Item(cash), next);
    world->FindObjectOfType<PopupBoosterAdsMoney>()->HidePopup(nullptr, false);
    Seconds(1);
    EXPECT_EQ(Item(cash), nullptr) << "closed unpaid, it goes";
}

TEST_F(BoosterCycleTest, NeedMoneyBeforeTheSpawnersStartDoesNothingAndLaterBringsCash) {
    Frames(2);
    // Comes after two frames, when the spawners haven't started; the notification must not bring
    // an item early or spoil the normal start that is checked next.
    Observer::Instance().Notify(ObserverKey::NEED_MONEY);
    Frames(2);
    EXPECT_EQ(Item(cash), nullptr);
    Seconds(1.5);
    BoosterItem* first = Item(cash);
    ASSERT_NE(first, nullptr);
    Seconds(31);
    ASSERT_EQ(Item(cash), nullptr) << "cooling down";
    // Only about a second of the 120 s cooldown can have passed here, so an item within half a
    // second means that the notification cut the wait short.
    Observer::Instance().Notify(ObserverKey::NEED_MONEY);
    Seconds(0.5);
    EXPECT_NE(Item(cash), nullptr) << "a player short of money gets cash at once";
}

}  // namespace
