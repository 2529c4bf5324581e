/*
 * Loads every theme icon by its resource path and inspects the pixels, then checks that a single
 * icon can be loaded without registering first and that an unknown name yields nothing.
 */
#include "content/theme/ThemeIcons.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/scene/World.h"

using namespace content;

namespace {

TEST(ThemeIconsTest, EveryIconPathLoadsAsADrawnSpriteWithClearEdges) {
    engine::World world;
    ThemeIcons::Register();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(ThemeIcons::Names().empty());
    for (std::string_view name : ThemeIcons::Names()) {
        const std::string path = ThemeIcons::Path(name);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(path.rfind("UI/Icons/", 0), 0u);
        const engine::SpritePtr sprite = engine::Resources::Load<engine::Sprite>(path);
        ASSERT_TRUE(sprite && sprite->texture) << path;
        const engine::Texture& texture = *sprite->texture;
        ASSERT_EQ(texture.width(), ThemeIcons::kSize) << path;
        EXPECT_EQ(sprite->rect.z, static_cast<float>(texture.width())) << path;
        int covered = 0, edge = 0;
        for (int y = 0; y < texture.height(); ++y)
            for (int x = 0; x < texture.width(); ++x) {
                const uint8_t alpha = texture.GetPixel(x, y).a;
                covered += alpha > 128;
                const bool border = x == 0 || y == 0 || x == texture.width() - 1 || y == texture.height() - 1;
                // Even a faint pixel counts here, while covered needs more than half opacity, so
                // soft outlines must also stay off the border.
                if (border && alpha > 0) ++edge;
            }
        EXPECT_GT(covered, texture.width() * texture.height() / 8) << path << " is nearly empty";
        EXPECT_EQ(edge, 0) << path << " touches the edge of its square, so it is cut off";
    }
}

TEST(ThemeIconsTest, LoadRegistersOnDemandAndRefusesUnknownNames) {
    engine::World world;
    // Empties the registry first, so Load has to register the icons itself.
    engine::Resources::Clear();
    EXPECT_TRUE(ThemeIcons::Load("gem"));
    EXPECT_FALSE(engine::Resources::TryLoad<engine::Sprite>(ThemeIcons::Path("no-such-icon")));
}

}  // namespace
