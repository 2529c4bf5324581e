/*
 * Checks a pick-up spot for special requests: notices about its own request type show and hide its
 * item, and a player who stands in its zone until the ring is full gets one object into the
 * backpack. The fixture builds one spot of type SP_2 and a player body with a backpack, and the
 * tests act through Observer notices and direct trigger calls. The last test turns to the
 * SpecialRequestManager, which looks up this spot and shows a short effect.
 */
#include <gtest/gtest.h>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "world/WorldFixture.h"
#include "world/guests/SpecialRequestManager.h"
#include "world/rooms/SpecialObjectLoaderDestination.h"
#include "world/staff/SunvaleBackpack.h"

namespace {

class SpecialObjectLoaderTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameObject* root = world->CreateGameObject("SpecialLoader_1");
        // Switched on again once the type, zone, ring and item blueprint are set, so the spot
        // starts with all of them.
        root->SetActive(false);
        // Has to be created first: the tests read it as child 0, the one that stays visible when a
        // request ends.
        world->CreateGameObject("Stand", &root->transform());
        engine::GameObject* zone = world->CreateGameObject("Zone", &root->transform());
        engine::GameObject* ring = world->CreateGameObject("Ring", &root->transform());
        item = world->CreateGameObject("Item", &root->transform());
        spot = root->AddComponent<SpecialObjectLoaderDestination>();
        spot->specialType = SpecialRequestEnum::SP_2;
        spot->loaderPosition = zone->AddComponent<ObjectiveLoaderPosition>();
        spot->progressController = ring->AddComponent<ObjectiveLoaderProgressController>();
        spot->objectiveObject = &teapot;
        root->SetActive(true);
        engine::GameObject* body = world->CreateGameObject("Player");
        // This tag makes the body count as the player; a body tagged Customer is given nothing.
        body->SetTag("Manager");
        player = body->AddComponent<engine::SphereCollider>();
        backpack = world->CreateGameObject("Backpack", &body->transform())->AddComponent<SunvaleBackpack>();
        Frames(2);
    }
    void Stand(engine::Collider& who) {
        // Steps in, waits out the ring and steps out again, so that each call is a visit of its
        // own.
        spot->loaderPosition->OnTriggerEnter(who);
        Seconds(SpecialObjectLoaderDestination::kRingSeconds + 0.2);
        spot->loaderPosition->OnTriggerExit(who);
    }

    engine::Blueprint teapot{"Teapot", [](engine::GameObject&) {}};
    SpecialObjectLoaderDestination* spot = nullptr;
    engine::GameObject* item = nullptr;
    engine::Collider* player = nullptr;
    SunvaleBackpack* backpack = nullptr;
};

TEST_F(SpecialObjectLoaderTest, ARequestOfItsTypeShowsTheItemAndItsEndHidesAllButTheStand) {
    Observer::Instance().Notify(ObserverKey::UNLOCK_SPECIAL_REQUEST, SpecialRequestEnum::SP_1);
    EXPECT_TRUE(item->activeSelf()) << "children start as the scene placed them";
    Observer::Instance().Notify(ObserverKey::COMPLETED_SPECIAL_REQUEST, SpecialRequestEnum::SP_1);
    EXPECT_TRUE(item->activeSelf()) << "another type's end leaves it alone";
    Observer::Instance().Notify(ObserverKey::COMPLETED_SPECIAL_REQUEST, SpecialRequestEnum::SP_2);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_TRUE(spot->transform().GetChild(0)->gameObject().activeSelf());
    Observer::Instance().Notify(ObserverKey::UNLOCK_SPECIAL_REQUEST, SpecialRequestEnum::SP_2);
    EXPECT_TRUE(item->activeSelf());
    // The spot hides its children and stays active itself.
    EXPECT_TRUE(spot->gameObject().activeSelf());
}

TEST_F(SpecialObjectLoaderTest, ThePlayerTakesOneItemAndTheSpotStaysForTheNextTime) {
    engine::Collider& guest = Tagged("Customer");
    Stand(guest);
    EXPECT_EQ(backpack->Count(), 0) << "only the player's body is served";
    Stand(*player);
    ASSERT_EQ(backpack->Count(), 1);
    EXPECT_TRUE(backpack->HasSpecialObject());
    EXPECT_TRUE(spot->gameObject().activeSelf());
    Stand(*player);
    EXPECT_EQ(backpack->Count(), 1) << "a second item is refused while one is carried";
}

TEST_F(SpecialObjectLoaderTest, AFullBackpackIsRefused) {
    // These are plain objects, so the refusal comes from the full count and not from a special
    // object already carried.
    for (int i = 0; i < backpack->GetMaxAmount(); ++i)
        backpack->PushToBackpack(*world->CreateGameObject("Roll", &backpack->transform()));
    Stand(*player);
    EXPECT_FALSE(backpack->HasSpecialObject());
}

TEST_F(SpecialObjectLoaderTest, TheManagerFindsThePickUpOfEachTypeAndTheCoinBurstGoesAway) {
    engine::GameObject* object = world->CreateGameObject("SpecialRequestManager");
    auto* manager = object->AddComponent<SpecialRequestManager>();
    engine::Blueprint burst{"Burst", [](engine::GameObject&) {}};
    manager->monsterCoinEffect = &burst;
    Frames(1);
    // The request's name is matched with the type of a spot. The one spot here is SP_2, so asking
    // for SP_1 gives null.
    manager->currentSpecialRequest = "SP_2";
    EXPECT_EQ(manager->GetCurrentSpecialObjectLoaderDestination(), spot);
    manager->currentSpecialRequest = "SP_1";
    EXPECT_EQ(manager->GetCurrentSpecialObjectLoaderDestination(), nullptr);
    manager->ShowMonsterCoinEffect({1, 2, 3});
    // The shown object carries its blueprint's name, so the same lookup finds it now and finds
    // nothing once its time is over.
    engine::GameObject* shown = world->Find("Burst");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->transform().position(), engine::Vec3(1, 2, 3));
    Seconds(SpecialRequestManager::kMonsterCoinEffectSeconds + 0.1);
    EXPECT_EQ(world->Find("Burst"), nullptr);
}

}  // namespace
