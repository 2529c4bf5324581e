/*
 * Checks that portraits asked for by id are queued, wait until a renderer really draws, and then
 * come out as a model on a transparent background. Portraits::Of hands back the sprite at once,
 * while the world's PortraitStudio keeps the request pending until a drawn frame fills the
 * texture. Each test therefore steps the world with and without drawing and compares pending()
 * with the pixels.
 */
#include "content/theme/Portraits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/cast/CastModels.h"
#include "engine/assets/Resources.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

using namespace content;

namespace {

class PortraitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // Without a device the test is skipped before anything is registered. TearDown still runs
        // then, so it must not rely on the device.
        device = engine::GraphicsDevice::CreateHeadless(64, 64, &error);
        if (!device) GTEST_SKIP() << "No headless drawing on this machine: " << error;
        engine::Resources::ClearCache();
        Portraits::Register();
    }
    void TearDown() override {
        engine::Resources::ClearCache();
        CastModels::Clear();
    }
    // Outlives the worlds, which are local to the test bodies, and is released only after TearDown
    // has emptied the caches.
    std::unique_ptr<engine::GraphicsDevice> device;
};

TEST_F(PortraitsTest, TheModelIsDrawnIntoAClearPictureOnceTheWorldDraws) {
    {
        // The inner block destroys the world, with its renderer, before TearDown clears what the
        // portraits were made from.
        engine::World world;
        const engine::SpritePtr portrait = Portraits::Of("Customer_1");
        ASSERT_TRUE(portrait);
        EXPECT_EQ(Portraits::Of("Customer_1"), portrait) << "asked twice, drawn once";
        EXPECT_FALSE(Portraits::Of("Nobody"));
        portrait->texture->readBack = true;

        // Without a renderer the request waits instead of being lost.
        world.Frame(1.0 / 60);
        // One pending request also shows that the repeated id was not queued twice and that the
        // unknown one was not queued.
        ASSERT_EQ(world.FindObjectOfType<PortraitStudio>()->pending(), 1u);
        world.AddService<engine::Renderer>(*device);
        world.Frame(1.0 / 60);
        world.Frame(1.0 / 60);

        const engine::Texture& picture = *portrait->texture;
        const int half = Portraits::kPixels / 2;
        EXPECT_GT(picture.GetPixel(half, half).a, 200) << "the body fills the middle";
        EXPECT_EQ(picture.GetPixel(2, 2).a, 0) << "the background stays see-through";
        EXPECT_EQ(world.FindObjectOfType<PortraitStudio>()->pending(), 0u);
    }
}

TEST_F(PortraitsTest, EveryWaitingPortraitIsDrawnInTheNextFrameThatIsDrawn) {
    {
        engine::World world;
        const std::vector<std::string> ids{"Customer_1", "Customer_2", "Skin_2"};
        std::vector<engine::SpritePtr> portraits;
        for (const std::string& id : ids) {
            portraits.push_back(Portraits::Of(id));
            ASSERT_TRUE(portraits.back()) << id;
            portraits.back()->texture->readBack = true;
        }
        // A renderer that draws no frame (as between a playtest's shots) keeps them waiting.
        engine::Renderer& renderer = world.AddService<engine::Renderer>(*device);
        // Here the renderer exists but is disabled, so its mere presence must not count as
        // drawing.
        renderer.SetEnabled(false);
        world.Frame(1.0 / 60);
        world.Frame(1.0 / 60);
        ASSERT_EQ(world.FindObjectOfType<PortraitStudio>()->pending(), ids.size());

        renderer.SetEnabled(true);
        // A single frame has to empty the whole queue, not one portrait per frame.
        world.Frame(1.0 / 60);
        EXPECT_EQ(world.FindObjectOfType<PortraitStudio>()->pending(), 0u);
        const int half = Portraits::kPixels / 2;
        for (size_t i = 0; i < ids.size(); ++i) {
            EXPECT_GT(portraits[i]->texture->GetPixel(half, half).a, 200) << ids[i] << " is drawn";
            // A clear corner shows that models drawn in the same frame do not spill into each
            // other's pictures.
            EXPECT_EQ(portraits[i]->texture->GetPixel(2, 2).a, 0) << ids[i] << " shows no neighbour";
        }
    }
}

}  // namespace
