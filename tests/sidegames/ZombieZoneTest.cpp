/*
 * Runs zombie zones and single zombies through spawning, wandering, hiding and being blasted, and
 * checks both their behaviour and what they leave in the world. Leaks are found by comparing the
 * number of live engine objects and physics bodies before and after. Each baseline therefore has
 * to be taken in a settled state that matches the one it is compared with, which is why a few
 * frames run before counting.
 */
#include <gtest/gtest.h>

#include "content/zombies/Weapons.h"
#include "content/zombies/ZombieZones.h"
#include "engine/physics/Rigidbody.h"
#include "sidegames/ZombieFixture.h"
#include "sidegames/zombies/ZombieZoneController.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ZombieZoneTest : public ZombieFixture {};

TEST_F(ZombieZoneTest, AnAutoZoneSpawnsABatchThatWandersItsRectangle) {
    // The rectangle is centred on (0, 0, 8) and measures 10 by 6, so it spans x from -5 to 5 and z
    // from 5 to 11.
    engine::GameObject& root =
        content::AddAutoZombieZone(*world->CreateGameObject("Zones"), {0, 0, 8}, {10, 6});
    auto* zone = root.GetComponentInChildren<AutoGenZombieZoneController>();
    ASSERT_NE(zone, nullptr);
    Seconds(2);
    const int count = zone->GetZombiesCount();
    // The zone's own count has to agree with the zombies found in the world, so one that is
    // spawned but not recorded, or recorded twice, shows up here.
    EXPECT_EQ(static_cast<size_t>(count), world->FindObjectsOfType<Zombie>(true).size());
    EXPECT_GE(count, 4);
    EXPECT_LT(count, 8);
    Seconds(12);  // a wander step for the first; the later ones of the batch stand
    for (const auto& zombie : zone->Zombies()) {
        const engine::Vec3 at = zombie->transform().position();
        // Half the rectangle's size plus 0.6 of slack: 5 + 0.6 across and 3 + 0.6 in depth.
        EXPECT_NEAR(at.x, 0, 5.6f);
        EXPECT_NEAR(at.z, 8, 3.6f);
    }
}

TEST_F(ZombieZoneTest, SwitchingAZoneOffAndOnAHundredTimesLeavesNothingBehind) {
    engine::GameObject& root =
        content::AddAutoZombieZone(*world->CreateGameObject("Zones"), {0, 0, 8}, {10, 6});
    auto* found = root.GetComponentInChildren<AutoGenZombieZoneController>();
    ASSERT_NE(found, nullptr);
    engine::GameObject* zoneObject = &found->gameObject();
    zoneObject->SetActive(false);
    Frames(2);
    // The baseline is taken with the zone already switched off once, the same state in which the
    // counts are compared after the loop.
    const size_t objects = engine::Object::LiveCount();
    const size_t bodies = Bodies();
    auto* zone = zoneObject->GetComponent<AutoGenZombieZoneController>();
    for (int i = 0; i < 100; ++i) {
        zoneObject->SetActive(true);
        Seconds(0.5);  // the batch half spawned, the first already walking
        // Makes sure that each round really spawned something; otherwise equal counts at the end
        // would prove nothing.
        EXPECT_GT(zone->GetZombiesCount(), 0);
        zoneObject->SetActive(false);
        Frames(1);
    }
    Frames(2);
    EXPECT_EQ(engine::Object::LiveCount(), objects);
    EXPECT_EQ(Bodies(), bodies);
    EXPECT_EQ(zone->GetZombiesCount(), 0);
}

TEST_F(ZombieZoneTest, AFarZombieHidesAtItsNextStepAndComesBackWhenThePlayerNears) {
    Zombie* zombie = Spawn({0, 0, 10});
    ASSERT_NE(zombie, nullptr);
    Frames(2);
    zombie->MoveAroundZone(-2, 2, 8, 12, 1);
    Seconds(0.5);
    EXPECT_TRUE(zombie->gameObject().activeSelf());
    PutPlayer({0, 0, -30});  // 40 m away
    Seconds(1.1);
    EXPECT_FALSE(zombie->gameObject().activeSelf());
    // Counted while the zombie is hidden, so the rise checked at the end can be put down to its
    // return.
    const size_t hiddenBodies = Bodies();
    PutPlayer({0, 0, 0});
    Seconds(1.1);
    EXPECT_TRUE(zombie->gameObject().activeSelf());
    EXPECT_GT(Bodies(), hiddenBodies);  // its limbs are back in the simulation
}

TEST_F(ZombieZoneTest, ABlastThrowsRagdollsThatLandAndAreRemoved) {
    std::vector<engine::Ref<Zombie>> zombies;
    // Three zombies stand in a row at z = 6 and the bomb goes off at z = 4.5, so they are 1.5 to
    // about 2.1 units from it.
    for (const float x : {-1.5f, 0.0f, 1.5f}) zombies.emplace_back(Spawn({x, 0, 6}));
    Seconds(0.5);
    // Both baselines include the three standing zombies but not the bomb. That is why the last
    // checks ask for fewer than before, not for the same number.
    const size_t bodies = Bodies();
    const size_t objects = engine::Object::LiveCount();
    engine::GameObject* bomb = Place(content::kBombTemplate, {0, 0, 4.5f});
    Frames(3);
    // Only the fastest limb of all has to exceed 1; single limbs may be slow at this moment.
    float fastest = 0;
    for (const engine::Ref<Zombie>& zombie : zombies) {
        ASSERT_TRUE(zombie->RagdollController()->IsRagdoll());
        for (const auto& body : zombie->RagdollController()->_ragdollRigidbodies) {
            EXPECT_FALSE(body->isKinematic());
            fastest = std::max(fastest, glm::length(body->velocity()));
        }
    }
    EXPECT_GT(fastest, 1.0f);
    // Together with the three frames above this stays short of 2 s, so the ragdolls have had time
    // to land but still exist.
    Seconds(1.7);
    for (const engine::Ref<Zombie>& zombie : zombies) {
        ASSERT_TRUE(zombie);
        for (const auto& body : zombie->RagdollController()->_ragdollRigidbodies) {
            const engine::Vec3 at = body->position();
            EXPECT_GT(at.y, -0.3f) << "a limb fell through the floor";
            EXPECT_LT(at.y, 3.0f);
        }
    }
    // Brings the total to about 2.2 s after the blast, just past the removal.
    Seconds(0.5);
    for (const engine::Ref<Zombie>& zombie : zombies)
        EXPECT_FALSE(zombie) << "ragdolls go 2 s after the blast";
    world->Destroy(bomb);
    Frames(2);
    EXPECT_LT(Bodies(), bodies);
    EXPECT_LT(engine::Object::LiveCount(), objects);
}

}  // namespace
