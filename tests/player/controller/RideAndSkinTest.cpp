/*
 * Follows timed rides and skin changes on one player, separately and overlapping. A ride arrives
 * as a booster message on the observer bus; the equipment holder then seats the body, moves the
 * backpack, raises the speed and starts a countdown that later puts everything back. A skin change
 * comes through the save data and swaps the body some time afterwards. The tests aim at the
 * overlaps, where the new body must end up under whichever parent is valid when it arrives.
 */
#include <gtest/gtest.h>

#include "core/bus/ObserverKey.h"
#include "core/data/FeatureReaders.h"
#include "player/PlayerFixture.h"
#include "player/controller/EquipmentStateManager.h"

namespace {

// Builds the message a booster sends. The name selects the ride's template, so a name without one
// exercises the missing ride path.
std::shared_ptr<BoosterRequestConfig> Ride(const std::string& name, float seconds) {
    auto row = std::make_shared<BoosterRequestConfig>();
    row->nameBooster = name;
    row->type = 1;
    row->timeDuration = seconds;
    return row;
}

class RideAndSkinTest : public PlayerFixture {
  protected:
    void Mount(const std::string& name, float seconds) {
        Observer::Instance().Notify(ObserverKey::BOOSTER_ITEM, Ride(name, seconds));
    }
    CharactersEquipment& Holder() { return *player->charactersEquipment; }
    EquipmentStateManager* Worn() { return Holder()._equipmentStateManager.Get(); }
    // Null when nothing is worn, so comparing it with the body's parent is meaningful only while a
    // ride is on.
    engine::Transform* Seat() { return Worn() ? &Worn()->characterPosition->transform() : nullptr; }
    engine::Transform* BodyParent() { return player->MainCharacterObj()->transform().parent(); }
    std::vector<EquipmentStateManager*> Rides() {
        std::vector<EquipmentStateManager*> live;
        for (EquipmentStateManager* ride : world->FindObjectsOfType<EquipmentStateManager>())
            if (!ride->gameObject().IsDestroying()) live.push_back(ride);
        return live;
    }
    engine::Vec3 BackpackAt() { return player->BackpackController()->transform().localPosition(); }
};

TEST_F(RideAndSkinTest, ARideSeatsTheBodySpeedsUpForItsTimeAndPutsEverythingBack) {
    PastStart();
    const float walking = player->GetSpeed();
    // The resting values are recorded before mounting, because the end of the test compares
    // against what was there and not against constants.
    const engine::Vec3 restingPack = BackpackAt();
    engine::CharacterController& capsule = *player->playerMovement->CharController();
    const float round = capsule.radius();
    Mount("Scooter", 10);
    Frames(1);
    ASSERT_NE(Worn(), nullptr);
    EXPECT_FLOAT_EQ(capsule.radius(), MainCharactersStateManager::kRideRadius)
        << "the ride keeps out of walls";
    EXPECT_FLOAT_EQ(player->GetSpeed(), walking * MainCharactersStateManager::kRideSpeedFactor);
    EXPECT_EQ(BodyParent(), Seat()) << "the body sits on the seat";
    // Parenting to the seat happens at once, but the body and backpack need a moment to settle at
    // their offsets.
    Seconds(0.3);
    EXPECT_EQ(player->MainCharacterObj()->transform().localPosition(), Worn()->Offset());
    EXPECT_EQ(BackpackAt(), Worn()->backPackOffset) << "the backpack rides with the body";
    EXPECT_FALSE(player->vfxWalking->activeSelf());

    // Together with the 0.3 s and the single frame before it, this passes the ride's 10 s.
    Seconds(9.8);
    EXPECT_FALSE(Holder().CheckEquipment());
    EXPECT_FLOAT_EQ(player->GetSpeed(), walking);
    // The holder is already free, but the ride object and the body's return need one more frame.
    Frames(1);
    EXPECT_TRUE(Rides().empty());
    EXPECT_EQ(BodyParent(), &player->transform());
    EXPECT_EQ(player->MainCharacterObj()->transform().localPosition(), engine::Vec3(0));
    EXPECT_EQ(BackpackAt(), restingPack);
    EXPECT_TRUE(player->vfxWalking->activeSelf());
    EXPECT_FLOAT_EQ(capsule.radius(), round);
}

TEST_F(RideAndSkinTest, ASecondRideReplacesTheFirstAndKeepsTheRiderMounted) {
    PastStart();
    Mount("Scooter", 10);
    Seconds(1);
    Mount("Skateboard", 10);
    Seconds(0.5);
    ASSERT_EQ(Rides().size(), 1u) << "the first ride is gone, not left hidden";
    EXPECT_EQ(Rides().front()->gameObject().name(), "Skateboard");
    EXPECT_EQ(BodyParent(), Seat()) << "the body stays on the new seat";
    EXPECT_TRUE(Holder().CheckEquipment());
    // The countdown is shared by both rides: 1 s on the scooter and 0.5 s on the skateboard give
    // 1.5 counted towards a target of 10. A replacement therefore does not restart the time.
    TimeCondition& countdown = *Holder().timeCondition;
    EXPECT_FLOAT_EQ(countdown.timeTarget, 10);
    EXPECT_NEAR(countdown.timeCurrent, 1.5f, 0.05f) << "what was counted is kept";
    // 1.5 + 8.6 = 10.1, just past the target. Had the second ride begun from zero, it would still
    // be running.
    Seconds(8.6);
    EXPECT_FALSE(Holder().CheckEquipment());
    Frames(1);
    EXPECT_EQ(BodyParent(), &player->transform());
}

TEST_F(RideAndSkinTest, AMissingRideOrSkinTemplateChangesNothing) {
    PastStart();
    const float walking = player->GetSpeed();
    engine::GameObject* body = player->MainCharacterObj();
    // No template answers to this name. The request has to fail before the countdown starts, or
    // the player would be on a timer without a ride.
    Mount("Rocket", 10);
    Frames(2);
    EXPECT_FALSE(Holder().CheckEquipment());
    EXPECT_FLOAT_EQ(player->GetSpeed(), walking);
    EXPECT_FALSE(Holder().timeCondition->isStartTiming);

    Mount("Scooter", 10);
    Seconds(0.5);
    // The same failure while mounted must not take off the ride already worn, so the lookup has to
    // succeed before the old one is given up.
    Mount("Rocket", 10);
    Seconds(0.5);
    ASSERT_EQ(Rides().size(), 1u) << "the ride worn stays";
    EXPECT_EQ(BodyParent(), Seat());

    saves->SkinLocalData()->SetSelectedSkinId("Skin_99");
    Seconds(0.3);
    EXPECT_EQ(player->MainCharacterObj(), body) << "the body stays as it is";
}

TEST_F(RideAndSkinTest, ASkinChangeWhileRidingSeatsTheNewBodyAndKeepsTheRide) {
    PastStart();
    const engine::Vec3 restingPack = BackpackAt();
    Mount("Hoverboard", 5);
    // Lets the mount settle first, so the new body is swapped into an occupied seat.
    Seconds(0.5);
    saves->SkinLocalData()->SetSelectedSkinId("Skin_2");
    Seconds(0.5);
    engine::GameObject* body = player->MainCharacterObj();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), "Skin_2");
    EXPECT_EQ(BodyParent(), Seat());
    EXPECT_EQ(body->transform().localPosition(), Worn()->Offset());
    EXPECT_EQ(BackpackAt(), Worn()->backPackOffset);
    // 0.5 + 0.5 + 4.2 = 5.2 s, past the hoverboard's 5. The dismount must act on the current body
    // and not on the one that was seated at the start.
    Seconds(4.2);
    EXPECT_EQ(BodyParent(), &player->transform()) << "the new body comes down with the ride";
    EXPECT_EQ(player->MainCharacterObj()->name(), "Skin_2");
    EXPECT_EQ(player->MainCharacterObj()->transform().localPosition(), engine::Vec3(0));
    EXPECT_EQ(BackpackAt(), restingPack) << "the backpack comes down with the ride too";
    EXPECT_TRUE(player->BackpackController()->IsAtRestingPlace());
}

TEST_F(RideAndSkinTest, ASkinChangeAsTheRideEndsGivesTheNewBodyToThePlayer) {
    PastStart();
    const engine::Vec3 restingPack = BackpackAt();
    Mount("Scooter", 1);
    // Only 0.05 s of the ride remain, so it ends while the skin change is still under way.
    Seconds(0.95);
    saves->SkinLocalData()->SetSelectedSkinId("Skin_2");
    Seconds(0.5);
    EXPECT_FALSE(Holder().CheckEquipment());
    engine::GameObject* body = player->MainCharacterObj();
    // A body created under the seat would be destroyed along with the ride, leaving the player
    // with none. The parent therefore has to be chosen when the body arrives.
    ASSERT_NE(body, nullptr) << "the ride went with the seat the new body was meant for";
    EXPECT_EQ(body->name(), "Skin_2");
    EXPECT_EQ(BodyParent(), &player->transform());
    EXPECT_EQ(body->transform().localPosition(), engine::Vec3(0));
    EXPECT_EQ(BackpackAt(), restingPack);
}

}  // namespace
