/*
 * Drives the visual effect components in a real engine world, frame by frame, and checks what a
 * player would see or hear. The base fixture owns the world with its particle and audio services,
 * and builds groups of particle systems by hand. A derived fixture adds an object pool and a
 * blueprint, so that effects are lent out and come back. Tests set a component up, advance time
 * with Frames and then read transforms, active flags and play states; nothing moves between
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/bus/ObjectPool.h"
#include "core/ui/BounceEffect.h"
#include "core/ui/JumpingMoneyEffect.h"
#include "core/ui/MoveToCanvasEffect.h"
#include "core/ui/MoveToObject.h"
#include "core/ui/ZKParticleController.h"
#include "core/ui/ZKParticlePoolingController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using engine::GameObject;
using engine::ParticleSystem;

namespace {

// A sixteenth is exact in binary, so frame times add up without rounding: 8 frames are 0.5 s and
// 16 are one second to the last bit.
constexpr double kStep = 1.0 / 16;

// Matches the start of a line only, since rfind from position 0 cannot look further along. The log
// is copied into a local first so that both iterators belong to the same container.
bool ErrorWasLogged(const std::string& start) {
    const auto errors = engine::log::RecentErrors();
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// A one-cycle emitter of `seconds` that waits to be played.
ParticleSystem* AddSystem(GameObject& object, float seconds) {
    auto* system = object.AddComponent<ParticleSystem>();
    system->simulation.main.playOnAwake = false;
    system->simulation.main.looping = false;
    system->simulation.main.duration = seconds;
    system->simulation.emission.rateOverTime = 20;
    return system;
}

class EffectsTest : public ::testing::Test {
  protected:
    void Frames(int n, double seconds = kStep) {
        for (int i = 0; i < n; ++i) world.Frame(seconds);
    }
    // A group of `count` systems, each on its own child, with a sound on the root.
    ZKParticleController* Group(const char* name, int count) {
        GameObject* root = world.CreateGameObject(name);
        root->SetActive(false);  // so that the systems wake already told not to play on their own
        auto* group = root->AddComponent<ZKParticleController>();
        for (int i = 0; i < count; ++i) {
            GameObject* child = world.CreateGameObject("puff", &root->transform());
            group->_particleSystems.emplace_back(AddSystem(*child, 1));
        }
        auto* sound = root->AddComponent<engine::AudioSource>();
        sound->clip = engine::AudioClip::FromSamples("pop", std::vector<float>(44100, 0.1f));
        group->audioSource = sound;
        // Waking comes last, after the list of systems and the sound are filled in, so the group
        // never runs half built.
        root->SetActive(true);
        return group;
    }

    // The world must stay declared before the two references: members are initialised in order,
    // and both are bound to services added to it.
    engine::World world;
    engine::ParticleService& particles = world.AddService<engine::ParticleService>();
    engine::AudioService& audio = world.AddService<engine::AudioService>();
};

TEST_F(EffectsTest, PlayShowsHiddenSystemsRestartsRunningOnesFromTheStartAndPlaysTheSound) {
    ZKParticleController* group = Group("Clean", 2);
    ParticleSystem* running = group->_particleSystems[0].Get();
    ParticleSystem* hidden = group->_particleSystems[1].Get();
    running->Play();
    Frames(8);
    // Half of the one-second cycle has run. Without this head start, the zero checked after Play
    // could not tell a restart from a system that had never moved.
    ASSERT_GT(running->simulation.time(), 0.4f);
    group->Hide();
    EXPECT_FALSE(running->gameObject().activeSelf());
    EXPECT_FALSE(hidden->gameObject().activeSelf());

    group->Play();
    for (ParticleSystem* system : {running, hidden}) {
        EXPECT_TRUE(system->gameObject().activeSelf());
        EXPECT_TRUE(system->isPlaying());
        EXPECT_EQ(system->simulation.time(), 0);
    }
    EXPECT_TRUE(group->audioSource->isPlaying());
}

TEST_F(EffectsTest, ASystemThatHasGoneIsLoggedAndStopsTheRestOfTheGroupAndTheSound) {
    ZKParticleController* group = Group("Broken", 3);
    // The middle one of three goes, so the neighbour before it shows that playing had begun and
    // the one after it shows where it stopped. Its entry stays in the list, now referring to
    // nothing.
    world.DestroyImmediate(&group->_particleSystems[1]->gameObject());
    group->Play();
    EXPECT_TRUE(ErrorWasLogged("ZKParticleController on Broken failed to play"));
    EXPECT_TRUE(group->_particleSystems[0]->isPlaying());
    EXPECT_FALSE(group->_particleSystems[2]->isPlaying());
    EXPECT_FALSE(group->audioSource->isPlaying());
    group->Hide();  // skips the one that has gone
    EXPECT_FALSE(group->_particleSystems[0]->gameObject().activeSelf());
}

class PooledEffectsTest : public EffectsTest {
  protected:
    void SetUp() override {
        world.CreateGameObject("Pool")->AddComponent<ObjectPool>();
        spot = world.CreateGameObject("Spot");
        // A place away from the origin, so that an effect left at its default position fails the
        // position check.
        spot->transform().SetPosition({4, 0, 2});
        shower = spot->AddComponent<ZKParticlePoolingController>();
        shower->_particleController = &sparkle;
    }
    // Each instance has one system with a one-second cycle, which is the time the tests below wait
    // for it to go back.
    engine::Blueprint sparkle{"Sparkle", [](GameObject& root) {
                                  auto* group = root.AddComponent<ZKParticleController>();
                                  group->_particleSystems.emplace_back(AddSystem(root, 1));
                              }};
    GameObject* spot = nullptr;
    ZKParticlePoolingController* shower = nullptr;
};

TEST_F(PooledEffectsTest, AShownEffectGoesBackAfterItsFirstSystemsCycleInRealTimeAndIsReused) {
    // At a tenth of the speed, a return counted in game time would need 160 frames instead of 16,
    // so the 17 frames run below tell the two clocks apart.
    engine::Time::SetTimeScale(0.1f);
    ZKParticleController* shown = shower->ShowEffect();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shower->currentParticle.Get(), shown);
    EXPECT_EQ(shown->transform().parent(), &spot->transform());
    EXPECT_EQ(shown->transform().position(), spot->transform().position());
    EXPECT_TRUE(shown->_particleSystems[0]->isPlaying());

    Frames(15);  // 0.94 real seconds, under a tenth of that in game time
    EXPECT_TRUE(shown->gameObject().activeSelf());
    Frames(2);
    EXPECT_FALSE(shown->gameObject().activeSelf());
    // The same pointer coming back proves reuse; a newly built instance would have another address
    // while the first still exists.
    EXPECT_EQ(shower->ShowEffect(), shown);
    EXPECT_TRUE(shown->gameObject().activeSelf());
}

TEST_F(PooledEffectsTest, TwoShowsInARowEachGoBack) {
    ZKParticleController* first = shower->ShowEffect();
    // The second show comes 0.25 s after the first, while that one is still out. After 16 more
    // frames the first is 1.25 s old and the second exactly 1 s, so each needs its own return.
    Frames(4);
    ZKParticleController* second = shower->ShowEffect();
    ASSERT_NE(first, second);
    Frames(16);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
}

TEST_F(EffectsTest, AFollowerWithoutATargetStaysAndWithOneClosesOnTargetPlusItsOffset) {
    GameObject* pet = world.CreateGameObject("Pet");
    pet->transform().SetPosition({1, 0, 0});
    auto* follower = pet->AddComponent<MoveToObject>();
    Frames(4);
    EXPECT_EQ(pet->transform().position(), engine::Vec3(1, 0, 0));

    GameObject* owner = world.CreateGameObject("Owner");
    // The owner is still at the origin here, so the pet stands (1, 0, 0) away from it, the same
    // offset the check below expects. Moving the owner to (0, 0, 10) afterwards makes the goal (1,
    // 0, 10).
    follower->SetObjectFollow(*owner);
    owner->transform().SetPosition({0, 0, 10});
    Frames(48);  // three seconds
    const engine::Vec3 gap =
        owner->transform().position() + engine::Vec3(1, 0, 0) - pet->transform().position();
    // A tolerance is used because the follower closes in on its goal and need not reach it
    // exactly. The way there runs straight along +z, hence the check on forward.
    EXPECT_LT(glm::length(gap), 0.01f);
    EXPECT_GT(pet->transform().forward().z, 0.99f);  // it faced the way it went
}

TEST_F(EffectsTest, AJumpingBillRisesToItsHeightThenLandsWhereItFalls) {
    GameObject* bill = world.CreateGameObject("Bill");
    bill->transform().SetPosition({0, 1, 0});
    auto* jump = bill->AddComponent<JumpingMoneyEffect>();
    jump->fallPosition = {3, 0, 0};
    float highest = 0;
    // The peak is sampled after each frame and can fall between two of them, so the check below
    // accepts 95% of the jump height above the starting y of 1.
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        highest = std::max(highest, bill->transform().position().y);
    }
    EXPECT_GT(highest, 1 + jump->jumpHeight * 0.95f);
    Frames(16);
    // Exact equality holds only if the effect ends by setting the fall position itself, not by
    // stopping near it.
    EXPECT_EQ(bill->transform().position(), jump->fallPosition);
}

TEST_F(EffectsTest, AHopOntoAPointEndsThereShrunkAndHandsItsObjectBack) {
    GameObject* coin = world.CreateGameObject("Coin");
    auto* hop = coin->AddComponent<MoveToCanvasEffect>();
    GameObject* landed = nullptr;
    float highest = 0;
    hop->Initialize(engine::Vec3(6, 0, 0), [&](GameObject& object) { landed = &object; });
    // Stops as soon as the callback has run. The limit of 16 frames, one second, turns a hop that
    // never ends into a failure instead of a hang.
    for (int i = 0; i < 16 && !landed; ++i) {
        Frames(1);
        highest = std::max(highest, coin->transform().position().y);
    }
    EXPECT_EQ(landed, coin);
    EXPECT_GT(highest, 0.05f);  // it hopped rather than slid
    EXPECT_LT(glm::length(coin->transform().position() - engine::Vec3(6, 0, 0)), 1e-4f);
    EXPECT_LT(glm::length(coin->transform().localScale() - engine::Vec3(MoveToCanvasEffect::kEndScale)),
              1e-4f);
}

TEST_F(EffectsTest, ABounceLandsWithinItsRangeRightAndBackOnTheSameHeight) {
    GameObject* gift = world.CreateGameObject("Gift");
    gift->transform().SetPosition({1, 2, 3});
    gift->AddComponent<BounceEffect>()->Initialize(0.5f, 1.5f, 0.5f);
    // Nine frames are 0.5625 s. The landing spot is only known to lie in a range, so x and z are
    // checked against its two ends.
    Frames(9);
    const engine::Vec3 moved = gift->transform().position() - engine::Vec3(1, 2, 3);
    EXPECT_GE(moved.x, 0.5f);
    EXPECT_LE(moved.x, 1.5f);
    EXPECT_EQ(moved.y, 0);
    // Back is towards negative z, so the sign is flipped: the move in z must lie between -1.5 and
    // -0.5.
    EXPECT_GE(-moved.z, 0.5f);
    EXPECT_LE(-moved.z, 1.5f);
}

}  // namespace
