/*
 * Checks the zombie weapons by building a gun, turret, flame or laser in the fixture's world,
 * letting simulated time pass and reading the outcome from the scene itself. Projectiles are found
 * by their object's name among the rigid bodies, and hits show as ragdolls or dead zombies.
 * Objects that must vanish are held through engine::Ref, which tests false once its object is
 * gone, where a raw pointer could not tell. Waits are chosen to fall just before or just after a
 * delay, so a change to a weapon's timing has to be carried into these numbers.
 */
#include <gtest/gtest.h>

#include "content/zombies/Weapons.h"
#include "content/zombies/ZombieZones.h"
#include "engine/physics/Rigidbody.h"
#include "sidegames/ZombieFixture.h"
#include "sidegames/zombies/FlameBullet.h"
#include "sidegames/zombies/GunController.h"
#include "sidegames/zombies/LazerBullet.h"
#include "sidegames/zombies/TargetManager.h"
#include "sidegames/zombies/ZombieZoneController.h"

namespace {

class WeaponsTest : public ZombieFixture {
  protected:
    // A gun at `at` with one muzzle turned by `euler`, firing plain bullets.
    GunController& Gun(const engine::Vec3& at, const engine::Vec3& euler) {
        engine::GameObject* object = world->CreateGameObject("Gun");
        object->transform().SetPosition(at);
        auto* gun = object->AddComponent<GunController>();
        engine::GameObject* muzzle = world->CreateGameObject("Muzzle", &object->transform());
        muzzle->transform().SetLocalPosition({0, 1, 0});
        // The gun itself is never turned, so the muzzle's heading in the world comes from this
        // rotation alone.
        muzzle->transform().SetEulerAngles(euler);
        gun->positions.push_back(
            {&muzzle->transform(), engine::BlueprintLibrary::Load(content::kBulletTemplate)});
        return *gun;
    }
    // Searches afresh on each call and matches the exact name. The pointers it returns are good
    // only while the bullets live, so callers must not keep them past the bullets' end.
    std::vector<engine::GameObject*> Bullets() {
        std::vector<engine::GameObject*> found;
        for (engine::Rigidbody* body : world->FindObjectsOfType<engine::Rigidbody>())
            if (body->gameObject().name() == "Bullet") found.push_back(&body->gameObject());
        return found;
    }
};

TEST_F(WeaponsTest, ABulletFliesAlongItsMuzzleWhereverTheGunStands) {
    struct Case {
        engine::Vec3 at, euler, ahead;
    };
    // Yaw turns the forward axis from +Z towards +X: 0 gives (0, 0, 1), 90 gives (1, 0, 0), and
    // 180 gives (0, 0, -1). The guns also stand at different points, so a bullet aimed by world
    // position rather than by its muzzle would fail.
    for (const Case& c :
         {Case{{0, 0, 0}, {0, 0, 0}, {0, 0, 1}}, Case{{20, 0, 5}, {0, 90, 0}, {1, 0, 0}},
          Case{{-12, 0, 30}, {0, -90, 0}, {-1, 0, 0}}, Case{{5, 0, -20}, {0, 180, 0}, {0, 0, -1}}}) {
        // The offset puts the player about 4.2 units from the gun, well inside the range that the
        // next test brackets.
        PutPlayer(c.at + engine::Vec3(3, 0, 3));  // near, out of the line of fire
        GunController& gun = Gun(c.at, c.euler);
        gun.Fire();
        std::vector<engine::GameObject*> bullets = Bullets();
        // Stops the test here if the count is wrong, because the lines below index the first
        // bullet. A count of one also means that nothing is left over from the previous case.
        ASSERT_EQ(bullets.size(), 1u);
        // For unit vectors, a dot product above 0.999 allows a deviation of about 2.5 degrees.
        EXPECT_GT(glm::dot(bullets[0]->transform().forward(), c.ahead), 0.999f) << c.at.x << "," << c.at.z;
        Frames(2);
        // Heading and motion are checked apart: the bullet could face the right way and still be
        // moved along another axis.
        const engine::Vec3 v = bullets[0]->GetComponent<engine::Rigidbody>()->velocity();
        EXPECT_GT(glm::dot(glm::normalize(v), c.ahead), 0.999f);
        EXPECT_GT(glm::length(v), 20.0f);
        Seconds(0.3);  // bullets live 0.2 s of real time
        EXPECT_TRUE(Bullets().empty());
        world->Destroy(&gun.gameObject());
        Frames(1);
    }
}

TEST_F(WeaponsTest, AGunFarFromThePlayerFiresNothing) {
    GunController& gun = Gun({0, 0, 0}, {0, 0, 0});
    // 51 and 49 units bracket the firing range. The same gun is used for both shots, so being
    // refused once must not keep it from firing later.
    PutPlayer({0, 0, 51});
    gun.Fire();
    EXPECT_TRUE(Bullets().empty());
    PutPlayer({0, 0, 49});
    gun.Fire();
    EXPECT_EQ(Bullets().size(), 1u);
}

TEST_F(WeaponsTest, ATurretShootsItsZombiesAndTheSentinelZoneEndsAfterEightSeconds) {
    engine::GameObject& post = content::AddZombiePost(*world->CreateGameObject("Posts"), {0, 0, 12}, {10, 6});
    Seconds(1.5);
    auto* zone = post.GetComponentInChildren<SentinelZombieZoneController>();
    ASSERT_NE(zone, nullptr);
    // Remembers this very zone, since the post later puts another of the same type in its place.
    engine::Ref<SentinelZombieZoneController> first(zone);
    auto* turret = post.GetComponentInChildren<SentinelGunController>();
    ASSERT_NE(turret, nullptr);
    int thrown = 0;
    // Polls for up to 50 steps of 0.1 s and stops after the first step that finds a ragdoll. With
    // the 1.5 s already spent, this ends at about 6.5 s at the latest, before the zone's 8 s are
    // over, so `first` can still be dereferenced.
    for (int i = 0; i < 50 && thrown == 0; ++i) {
        Seconds(0.1);
        for (const auto& zombie : first->Zombies())
            if (zombie && zombie->RagdollController()->IsRagdoll()) ++thrown;
    }
    EXPECT_GT(thrown, 0) << "no zombie was thrown by the turret's shells";
    // Waits 6.7 s more, which passes the 8 s mark however early the poll ended.
    Seconds(8 - 1.5 - 0 + 0.2);
    EXPECT_FALSE(first) << "a sentinel zone removes itself after 8 s";
    Frames(2);
    EXPECT_NE(post.GetComponentInChildren<SentinelZombieZoneController>(), nullptr)
        << "the post renews it while the player is near";
}

TEST_F(WeaponsTest, ATurretWithNoTargetStopsAtItsFirstShotForGood) {
    engine::GameObject* turretObject = Place(content::kTurretTemplate, {0, 0, 6});
    auto* turret = turretObject->GetComponent<SentinelGunController>();
    auto* targets = turretObject->AddComponent<TargetManager>();
    // The target manager is linked while it is still empty and before any time runs, so the turret
    // reaches its first shot with nothing to aim at.
    turret->targetManager = targets;
    Seconds(0.7);  // past the first shot
    Zombie* zombie = Spawn({0, 0, 12});
    Frames(1);
    // The target is registered by hand once the first shot is past. A turret that merely skipped
    // that shot would now open fire, whereas one that stopped for good leaves the zombie standing.
    targets->AddTarget(zombie->gameObject().GetComponent<ZKTarget>());
    Seconds(1);
    EXPECT_FALSE(zombie->RagdollController()->IsRagdoll());
    for (engine::Rigidbody* body : world->FindObjectsOfType<engine::Rigidbody>())
        EXPECT_NE(body->gameObject().name(), "Shell");
}

TEST_F(WeaponsTest, AFlameKillsEachZombieItTouchesOnceASecondLater) {
    Zombie* zombie = Spawn({0, 0, 6});
    engine::Ref<Zombie> alive(zombie);
    Frames(2);
    engine::GameObject* flame = Place(content::kFlameBulletTemplate, {0, 1, 6});
    auto* bullet = flame->GetComponent<FlameBullet>();
    Frames(3);  // the trigger meets the zombie's limbs
    // Asks for the effect again on a zombie that the trigger has already met. The list and the
    // effect count must both stay at one, or a zombie touched by several limbs would burn several
    // times over.
    bullet->CreateFlameEffect(*zombie);
    EXPECT_EQ(bullet->zombieList.size(), 1u);
    EXPECT_EQ(zombie->gameObject().GetComponentsInChildren<FlameEffect>().size(), 1u);
    EXPECT_FALSE(zombie->StateController()->IsDead());
    Seconds(1.1);
    // The raw pointer is used on the next line, so the test must stop here if the zombie has
    // already been removed.
    ASSERT_TRUE(alive);
    EXPECT_TRUE(zombie->StateController()->IsDead());
    Seconds(1.1);
    EXPECT_FALSE(alive) << "a dead zombie goes a second after it dies";
}

TEST_F(WeaponsTest, ALaserKillsAZombieAlongItsBeamEvenBeyondItsFirstLook) {
    PutPlayer({0, 0, -10});
    // The zombie stands 20 units away. A distance of 100 reaches it at the first look and 5 falls
    // short, yet both rounds must end in a kill.
    for (const float look : {100.0f, 5.0f}) {
        Zombie* zombie = Spawn({20, 0, 0});
        engine::Ref<Zombie> alive(zombie);
        Frames(2);
        engine::GameObject* laser = Place(content::kLaserTemplate, {0, 0.8f, 0}, {0, 90, 0});
        // Set before the first frame runs, so that the beam starts out with this distance.
        laser->GetComponent<LazerBullet>()->distance = look;
        Frames(2);
        ASSERT_TRUE(alive);
        EXPECT_TRUE(zombie->StateController()->IsDead()) << look;
        const auto& line = *laser->GetComponent<LazerBullet>()->line;
        // The expected end is 20 - 0.3 - 1 = 18.7, so anything from 18.35 to 19.05 passes.
        EXPECT_NEAR(line.GetPosition(1).x, 20 - 0.3f - 1, 0.35f) << "the beam ends short of what it hits";
        // The laser goes first and the dead zombie is given time to disappear, because the next
        // round spawns its zombie on the same spot.
        world->Destroy(laser);
        Seconds(1.2);
        EXPECT_FALSE(alive);
    }
}

}  // namespace
