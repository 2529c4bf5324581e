/*
 * Follows the VIP offer from a closed area to the landing, the unpaid departure and the next
 * visit. The fixture registers two small blueprints, one for the pick-up and one for the VIP it
 * refers to, then wires a single spawner and lets it start. Saved area levels decide whether the
 * table row may be used, and Observer notifications prompt the spawner to look again. The long
 * test is one continuous timeline, so changing one wait shifts every check after it.
 */
#include <gtest/gtest.h>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "engine/scene/Blueprint.h"
#include "player/PlayerFixture.h"
#include "player/boosters/VIPBoosterItem.h"
#include "world/progression/UnlockBooster.h"

namespace {

using engine::GameObject;

// The VIP booster's spawner with a small pick-up: a hidden spot and a VIP that only flies.
class VipBoosterTest : public PlayerFixture {
  protected:
    // Away from the player and the origin, so a pick-up left at a default position can't pass for
    // one that was placed.
    static constexpr engine::Vec3 kLanding{-4, 0, -2};

    void ChangeTables(std::map<std::string, std::string>& tables) override {
        // The row asks for AREA_2 at level 1, while SetUp opens only AREA_1, so each test starts
        // with the VIP barred. The last numbers are the 60 s cooldown and the 20 s offer that the
        // timeline below counts on.
        tables["Data/Booster.csv"] = "VIP Jet,3,0,0,45,3,AREA_2,1,60,20,VIP Customer\n";
    }
    void SetUp() override {
        PlayerFixture::SetUp();
        // Neither builder captures anything, and both ask for the current world when they run. An
        // entry that stays in the library after a test thus holds no pointer to that test's
        // fixture.
        engine::BlueprintLibrary::Register("Test/VIP", {"VIP", [](GameObject& root) {
                                                            auto* vip = root.AddComponent<VIPCustomer>();
                                                            vip->vipModel =
                                                                engine::World::Current()->CreateGameObject(
                                                                    "Model", &root.transform());
                                                        }});
        engine::BlueprintLibrary::Register(
            "Booster/VIP Jet", {"VipBooster", [](GameObject& root) {
                                    // The blueprint's key ends in the booster's name from the
                                    // table row; keep the two the same.
                                    auto* item = root.AddComponent<VIPBoosterItem>();
                                    GameObject* spot =
                                        engine::World::Current()->CreateGameObject("Spot", &root.transform());
                                    item->unlockBooster = spot->AddComponent<UnlockBooster>();
                                    item->unlockVIPObj = spot;
                                    // Hidden from the start, so the test can tell that the landing
                                    // is what shows it.
                                    spot->SetActive(false);
                                    // Looked up when a pick-up is built, not when it is
                                    // registered, so the VIP's blueprint has to be in the library
                                    // by then.
                                    item->customer = engine::BlueprintLibrary::Find("Test/VIP");
                                }});
        saves->ObjectInformationLocalData()->SaveObjectInformation({.id = "AREA_1", .level = 1});
        GameObject* holder = world->CreateGameObject("VipSpawner", nullptr, world->scenes().ActiveScene());
        spawner = holder->AddComponent<VIPBoosterItemController>();
        spawner->type = 3;
        spawner->vipPosition = kLanding;
        spawner->timeCondition =
            world->CreateGameObject("Countdown", &holder->transform())->AddComponent<TimeCondition>();
        spawner->despawnTimeObject = world->CreateGameObject("Offer", &holder->transform());
        // Gives the spawner its first frame only now, with its type, landing place and timers
        // already set.
        Frames(1);
    }
    VIPBoosterItem* PickUp() {
        auto* item = world->FindObjectOfType<VIPBoosterItem>();
        return item && !item->gameObject().IsDestroying() ? item : nullptr;
    }
    // Asked for separately from the pick-up because the VIP outlives it: once the offer ends the
    // pick-up is gone while the VIP is still flying away.
    VIPCustomer* Vip() {
        auto* vip = world->FindObjectOfType<VIPCustomer>();
        return vip && !vip->gameObject().IsDestroying() ? vip : nullptr;
    }

    VIPBoosterItemController* spawner = nullptr;
};

TEST_F(VipBoosterTest, NothingComesWhileTheSecondAreaIsClosed) {
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PopupSettings"));
    // Longer than the 1.2 s in which the pick-up arrives in the next test, so its absence here is
    // due to the closed area and not to a short wait.
    Seconds(2);
    EXPECT_EQ(PickUp(), nullptr);
    EXPECT_FALSE(spawner->hasVip);
    EXPECT_FALSE(saves->CustomerGachaLocalData()->CheckExistsCustomer("Customer_3"));
}

TEST_F(VipBoosterTest, OpeningTheAreaBringsTheVipDownOnItsPickUpAndAnUnpaidVipFliesAway) {
    saves->ObjectInformationLocalData()->SaveObjectInformation({.id = "AREA_2", .level = 1});
    // As the spawners' controller does on every change: the VIP's row is now eligible.
    SingletonSceneScript<DataConfigLoader>::Instance()->BoosterRemoteLoader()->CheckConfig();
    // Sent last, after the save and the config check, so that whoever reacts finds the row
    // eligible already.
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("AREA_2"));
    Seconds(1.2);
    ASSERT_NE(PickUp(), nullptr);
    EXPECT_TRUE(spawner->hasVip);
    EXPECT_TRUE(saves->CustomerGachaLocalData()->CheckExistsCustomer("Customer_3"));
    EXPECT_EQ(PickUp()->transform().position(), kLanding);
    EXPECT_TRUE(spawner->despawnTimeObject->activeSelf());
    // The VIP appears after its pick-up and takes a few seconds to come down; the checks catch it
    // first high up, then on the ground.
    Seconds(0.6);
    ASSERT_NE(Vip(), nullptr);
    EXPECT_GT(Vip()->vipModel->transform().localPosition().y, 30) << "coming down from the sky";
    EXPECT_FALSE(PickUp()->unlockVIPObj->activeSelf()) << "the spot waits for the landing";
    Seconds(3.2);
    EXPECT_NEAR(Vip()->vipModel->transform().localPosition().y, 0, 1e-3);
    EXPECT_TRUE(PickUp()->unlockVIPObj->activeSelf());

    // A second opening starts nothing more: the spawner runs once per game.
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PopupSettings"));
    Seconds(1.5);
    EXPECT_EQ(world->FindObjectsOfType<VIPBoosterItem>().size(), 1u);

    // Left unpaid, the VIP flies off with its pick-up when the offer's time is up.
    Seconds(20 - 1.2 - 0.6 - 3.2 - 1.5 + 1.5);
    // By now 21.5 s have passed since the notification. The pick-up was there within 1.2 s, so its
    // 20 s were over at 21.2 s at the latest.
    EXPECT_EQ(PickUp(), nullptr);
    ASSERT_NE(Vip(), nullptr);
    EXPECT_TRUE(Vip()->IsLeaving());
    EXPECT_FALSE(spawner->despawnTimeObject->activeSelf());
    Seconds(6);
    EXPECT_EQ(Vip(), nullptr);
    // After the cooldown the next VIP comes.
    Seconds(60 - 6 + 1);
    // This is 82.5 s after the notification: an offer that ended by 21.2 s plus 60 s of cooldown
    // gives 81.2 s at the latest.
    EXPECT_NE(PickUp(), nullptr);
}

}  // namespace
