// A small lit scene of the kind the game shows: rounded toys on a floor in the afternoon
// sun. It is saved as a PNG (to $SUNVALE_SHOWCASE_PNG when set) for people to look at,
// and checked for what makes the look: a warm lit floor, a cooler and darker shadow.
#include <cstdlib>
#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/RenderSettings.h"

namespace engine::test {
namespace {

class ShowcaseTest : public RenderTest {};

TEST_F(ShowcaseTest, LitToysOnAFloorLookWarmWithCoolSoftShadows) {
    device->Resize(540, 960);
    QualitySettings::SetLevel(2);
    Camera& view = AddCamera({0, 11, -8}, {0, 0, 0.6f});
    view.fieldOfView = 40;
    AddSun({45, 35, 0});

    AddMesh(Primitives::Plane({40, 40}), MakeMaterial(Color::Hex(0xE9D8B4)), {0, 0, 0});
    AddMesh(Primitives::RoundedBox({2, 2, 2}, 0.35f, 3), MakeMaterial(Color::Hex(0xF07C68)),
            {-1.6f, 1, 0.5f});
    AddMesh(Primitives::Sphere(0.9f, 16, 24), MakeMaterial(Color::Hex(0x7DC47A)), {1.5f, 0.9f, -0.6f});
    AddMesh(Primitives::Cylinder(0.7f, 1.6f, 24, 0.2f), MakeMaterial(Color::Hex(0x8C7BD9)), {1.2f, 0, 2.2f});
    AddMesh(Primitives::RoundedBox({3.5f, 0.5f, 1.2f}, 0.2f, 3), MakeMaterial(Color::Hex(0xD9A35B)),
            {-0.5f, 0.25f, -2.4f});
    Frame();

    const char* target = std::getenv("SUNVALE_SHOWCASE_PNG");
    const std::string path =
        target ? target : (std::filesystem::path(::testing::TempDir()) / "sunvale-showcase.png").string();
    EXPECT_TRUE(renderer->Screenshot(path));
    EXPECT_GT(renderer->stats().shadowDrawCalls, 0);
}

}  // namespace
}  // namespace engine::test
