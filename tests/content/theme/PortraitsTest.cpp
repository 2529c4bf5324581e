#include "content/theme/Portraits.h"

#include <gtest/gtest.h>

#include "content/cast/CastModels.h"
#include "engine/assets/Resources.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

using namespace content;

namespace {

TEST(PortraitsTest, TheModelIsDrawnIntoAClearPictureOnceTheWorldDraws) {
    std::string error;
    auto device = engine::GraphicsDevice::CreateHeadless(64, 64, &error);
    if (!device) GTEST_SKIP() << "No headless drawing on this machine: " << error;
    engine::Resources::ClearCache();
    Portraits::Register();
    {
        engine::World world;
        const engine::SpritePtr portrait = Portraits::Of("Customer_1");
        ASSERT_TRUE(portrait);
        EXPECT_EQ(Portraits::Of("Customer_1"), portrait) << "asked twice, drawn once";
        EXPECT_FALSE(Portraits::Of("Nobody"));
        portrait->texture->readBack = true;

        // Without a renderer the request waits instead of being lost.
        world.Frame(1.0 / 60);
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
    engine::Resources::ClearCache();
    CastModels::Clear();
}

}  // namespace
