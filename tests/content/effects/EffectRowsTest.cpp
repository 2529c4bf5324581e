/*
 * Plays particle effects in a real world and counts their live particles. One parameterized test
 * runs for each row of the effects table and compares the built systems with that row's layers,
 * through start, restart and dying out. The remaining tests cover registration as blueprints,
 * scenery effects added by id, and the generated textures. Tests that use the static blueprint
 * library clear it before and after, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "content/effects/EffectTextures.h"
#include "content/effects/Effects.h"
#include "content/zombies/ZombieEffects.h"
#include "engine/particles/ParticleService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

using namespace content;

namespace {

class EffectRowTest : public ::testing::TestWithParam<std::string> {
  protected:
    engine::World world;
    engine::ParticleService& particles = world.AddService<engine::ParticleService>();
};

// Called while gtest registers the parameterized tests, before any fixture exists, so the effects
// table must be readable without setup.
std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const EffectRow& row : Effects::All()) ids.push_back(row.id);
    return ids;
}

// Sums the systems found under the effect, so zero means that not one layer has a particle left.
int Live(engine::GameObject& effect) {
    int count = 0;
    for (auto* system : effect.GetComponentsInChildren<engine::ParticleSystem>())
        count += system->particleCount();
    return count;
}

TEST_P(EffectRowTest, EmitsWhenPlayedAndLoopsOnlyWhenItSaysSo) {
    const EffectRow& row = *Effects::Find(GetParam());
    engine::GameObject* root = world.CreateGameObject("Host");
    engine::GameObject& effect = AddEffect(*root, row.id);
    const auto systems = effect.GetComponentsInChildren<engine::ParticleSystem>();
    // One system per layer, and the loops below rely on both being in the same order, since index
    // i is used for each.
    ASSERT_EQ(systems.size(), row.layers.size());
    // Long enough for the sparsest loop (Zs, about one a second) to have shown one.
    for (int i = 0; i < 12; ++i) world.Frame(0.1);
    // After 1.2 s this checks both ways: a self-starting effect must show something and any other
    // must show nothing.
    EXPECT_EQ(Live(effect) > 0, row.playOnAwake) << "only loops start by themselves";
    for (auto* system : systems) system->Restart(false);
    // Within two seconds every layer shows particles, the sparsest loop included.
    std::vector<int> most(systems.size(), 0);
    // 40 frames of 0.05 s make the two seconds. The peak is kept for each layer because a short
    // burst can be gone by the last frame.
    for (int frame = 0; frame < 40; ++frame) {
        world.Frame(0.05);
        for (size_t i = 0; i < systems.size(); ++i) most[i] = std::max(most[i], systems[i]->particleCount());
    }
    for (size_t i = 0; i < systems.size(); ++i) {
        EXPECT_GT(most[i], 0) << row.layers[i].name;
        EXPECT_EQ(systems[i]->simulation.main.looping, row.layers[i].looping);
        // Square stands for no texture at all, in line with EffectTextures::Get returning null for
        // it in the last test.
        EXPECT_EQ(systems[i]->renderer.texture == nullptr, row.layers[i].texture == EffectTexture::Square);
    }
    // A one-shot dies out; a loop goes on.
    for (int i = 0; i < 40; ++i) world.Frame(0.1);
    // The loop above adds 4 s with no further restart, so particles may remain only where
    // playOnAwake is set. A row with a looping layer therefore needs that flag too.
    EXPECT_EQ(Live(effect) > 0, row.playOnAwake) << "after four seconds";
}

// Ids double as test name suffixes, so they must be unique and made of characters gtest accepts in
// a name.
INSTANTIATE_TEST_SUITE_P(Effects, EffectRowTest, ::testing::ValuesIn(Ids()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(EffectRowsTest, EveryEffectIsRegisteredAsABlueprint) {
    // Emptied first, so that a blueprint found below can only come from this Register call.
    engine::BlueprintLibrary::Clear();
    Effects::Register();
    for (const EffectRow& row : Effects::All()) {
        const engine::Blueprint* blueprint = engine::BlueprintLibrary::Find("Effects/" + row.id);
        ASSERT_NE(blueprint, nullptr) << row.id;
        EXPECT_EQ(blueprint->name, row.id);
    }
    engine::BlueprintLibrary::Clear();
}

// Effects kept beside their own scenery are blueprints only; adding one by its id still
// builds and plays it (a burning zombie's fire was once an empty object).
TEST(EffectRowsTest, SceneryEffectsAddedByIdPlay) {
    engine::BlueprintLibrary::Clear();
    RegisterZombieEffects();
    engine::World world;
    world.AddService<engine::ParticleService>();
    engine::GameObject* host = world.CreateGameObject("Zombie");
    for (const char* id : {"ZombieFlame", "FlameJet", "ShellTrail", "LaserGlow"}) {
        SCOPED_TRACE(id);
        engine::GameObject& effect = AddEffect(*host, id);
        EXPECT_FALSE(effect.GetComponentsInChildren<engine::ParticleSystem>().empty());
        for (int i = 0; i < 10; ++i) world.Frame(0.05);
        // Counts only the effect just added, although the host still carries those from earlier
        // rounds.
        EXPECT_GT(Live(effect), 0);
    }
    engine::BlueprintLibrary::Clear();
}

TEST(EffectTexturesTest, ShapesAreWhiteSolidInTheMiddleAndClearInTheCorners) {
    engine::World world;
    for (const EffectTexture kind : {EffectTexture::SoftDot, EffectTexture::Star, EffectTexture::Heart,
                                     EffectTexture::Z, EffectTexture::Spark, EffectTexture::Bill}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const engine::TexturePtr texture = EffectTextures::Get(kind);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture, EffectTextures::Get(kind)) << "made once";
        const int n = EffectTextures::kSize;
        ASSERT_EQ(texture->width(), n);
        const engine::Color32 middle = texture->GetPixel(n / 2, n / 2);
        // Alpha runs from 0 to 255, so about half is enough in the middle and soft shapes pass,
        // while red has to be full.
        EXPECT_GT(middle.a, 120);
        EXPECT_EQ(middle.r, 255);
        // The last pixel is at n - 1, so these are the four outermost corners.
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{n - 1, 0}, std::pair{0, n - 1}, std::pair{n - 1, n - 1}}) {
            EXPECT_LT(texture->GetPixel(x, y).a, 20) << x << "," << y;
        }
    }
    EXPECT_EQ(EffectTextures::Get(EffectTexture::Square), nullptr);
}

}  // namespace
