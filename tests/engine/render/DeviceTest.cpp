/*
 * Checks how a graphics device is made, refused, used by a Renderer and given up, both headless
 * and behind an SDL window. Tests on the RenderTest fixture borrow the shared headless device,
 * while the second device and the window device belong to the tests that make them. A Renderer is
 * built on a reference to its device, so a world is reset before the device that its renderer
 * draws on. Where no device or context can be made, the tests that need one skip instead of
 * failing.
 */
#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "RenderFixture.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Graphics.h"

namespace engine::test {
namespace {

TEST(GraphicsDeviceTest, ImpossibleSizesAreRefusedWithAReason) {
    // Zero and negative sides are refused, and so is a width of 100000 beside a valid height, so
    // one good side does not save the other. The reason must contain the word "size".
    for (auto [width, height] : {std::pair{0, 100}, std::pair{100, -1}, std::pair{100000, 100}}) {
        std::string error;
        EXPECT_EQ(GraphicsDevice::CreateHeadless(width, height, &error), nullptr);
        EXPECT_NE(error.find("size"), std::string::npos) << error;
    }
}

TEST(GraphicsDeviceTest, AWindowWithoutOpenGlIsRefusedWithAReason) {
    std::string error;
    EXPECT_EQ(GraphicsDevice::CreateForWindow(nullptr, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(GraphicsDeviceTest, BatchesAreCollectedOnlyWhileARendererDraws) {
    // This part needs no device, so it runs before the skip below and still counts on machines
    // without EGL.
    Graphics::Submit(WorldBatch{});
    EXPECT_FALSE(Graphics::IsDrawing());
    EXPECT_TRUE(Graphics::TakeWorldBatches().empty()) << "no renderer: dropped";

    GraphicsDevice* device = SharedDevice();
    if (!device) GTEST_SKIP() << "No EGL device on this machine";
    auto world = std::make_unique<World>();
    Renderer& renderer = world->AddService<Renderer>(*device);
    EXPECT_TRUE(Graphics::IsDrawing());
    // Switching the renderer off must stop collection at once, or batches would pile up with
    // nobody to take them.
    renderer.SetEnabled(false);
    EXPECT_FALSE(Graphics::IsDrawing());
    Graphics::Submit(WorldBatch{});
    EXPECT_TRUE(Graphics::TakeWorldBatches().empty());
    renderer.SetEnabled(true);
    world.reset();
    EXPECT_FALSE(Graphics::IsDrawing()) << "the renderer is gone";
}

class DeviceResourcesTest : public RenderTest {};

TEST_F(DeviceResourcesTest, MeshesAndTexturesDrawRightOnASecondDevice) {
    // A handle from one device means nothing on another; each must upload its own copy.
    AddCamera({0, 0, -5}, {0, 0, 0});
    auto texture = std::make_shared<Texture>(1, 1, "Swatch");
    // Unlit shading with the default Color leaves the texel unchanged, so the green value 160 set
    // here is expected back exactly.
    texture->SetPixel(0, 0, {30, 160, 90, 255});
    MaterialPtr material = MakeMaterial(Color{}, Shading::Unlit);
    material->texture = texture;
    AddMesh(Primitives::Box({2, 2, 2}), material, {0, 0, 0});
    const Vec3 face{0, 0, -1};
    Frame();
    const Color32 first = PixelAt(face);
    EXPECT_EQ(first.g, 160);

    std::string error;
    auto second = GraphicsDevice::CreateHeadless(kWidth, kHeight, &error);
    ASSERT_TRUE(second) << error;
    Renderer& secondRenderer = world->AddService<Renderer>(*second);  // both draw the same world
    Frame();
    // The fixture's Frame reads back its own renderer, so the image of the second one is fetched
    // here.
    TexturePtr secondFrame = secondRenderer.ReadPixels();
    ASSERT_TRUE(secondFrame);
    // Both devices are kWidth by kHeight, so one projected point is valid in both images.
    const Vec3 screen = camera->WorldToScreenPoint(face);
    EXPECT_EQ(secondFrame->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y)), first);

    // The second device goes; the first goes on with its own copies.
    world.reset();
    // The world held a Renderer on this device, so the world had to go first.
    second.reset();
    world = std::make_unique<World>();
    // Resetting the world left the fixture's renderer and camera pointers dangling. This line and
    // AddCamera replace them before Frame and PixelAt use them.
    renderer = &world->AddService<Renderer>(*device);
    AddCamera({0, 0, -5}, {0, 0, 0});
    AddMesh(Primitives::Box({2, 2, 2}), material, {0, 0, 0});
    Frame();
    EXPECT_EQ(PixelAt(face), first);
}

TEST_F(DeviceResourcesTest, CopiesOfGoneMeshesAndTexturesAreFreed) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    Frame();
    // The shared device may still hold copies from earlier tests, so the counts are compared with
    // this baseline and not with zero.
    const size_t meshes = device->resources().meshCount();
    const size_t textures = device->resources().textureCount();
    {
        // The material, and through it the texture, has its last owner outside the world in this
        // block. Once the block ends and the object is destroyed, nothing keeps them alive and the
        // device can drop its copies.
        MaterialPtr material = MakeMaterial(Color{});
        material->texture = std::make_shared<Texture>(4, 4);
        MeshRenderer& renderer = AddMesh(Primitives::Sphere(1), material, {0, 0, 0});
        Frame();
        EXPECT_EQ(device->resources().meshCount(), meshes + 1);
        EXPECT_EQ(device->resources().textureCount(), textures + 1);
        world->Destroy(&renderer.gameObject());
    }
    Frame();  // destroyed at the end of this frame
    Frame();  // freed at the start of the next draw
    EXPECT_EQ(device->resources().meshCount(), meshes);
    EXPECT_EQ(device->resources().textureCount(), textures);
}

TEST_F(DeviceResourcesTest, ScreenshotWritesTheFrameAsPng) {
    const std::string path =
        (std::filesystem::path(::testing::TempDir()) / "sunvale-device-test.png").string();
    EXPECT_FALSE(renderer->Screenshot(path)) << "nothing drawn yet";

    AddCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0x102030));
    AddMesh(Primitives::Box({1, 1, 1}), MakeMaterial(Color::Hex(0xE0A040), Shading::Unlit), {0, -1, 0});
    Frame();
    ASSERT_TRUE(renderer->Screenshot(path));
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels, so the loop can step four bytes per pixel whatever
    // the file stores.
    stbi_uc* png = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_TRUE(png);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    int mismatches = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixel counts y from the bottom. With a height of 240, y = 0 reads PNG row 239 and y
            // = 239 reads row 0.
            const stbi_uc* p = png + 4 * ((height - 1 - y) * width + x);  // PNG rows from the top
            const Color32 expected = Pixel(x, y);
            if (p[0] != expected.r || p[1] != expected.g || p[2] != expected.b || p[3] != 255) ++mismatches;
        }
    stbi_image_free(png);
    EXPECT_EQ(mismatches, 0);
    std::remove(path.c_str());

    // A frame is ready by now, so false can come only from the path that cannot be written.
    EXPECT_FALSE(renderer->Screenshot("/nonexistent-folder/shot.png"));
}

TEST(WindowedDeviceTest, DrawsIntoAnSdlWindow) {
    // SDL's offscreen driver gives a real window path with no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "SDL video: " << SDL_GetError();
    GraphicsDevice::PrepareWindow();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 90, 160, GraphicsDevice::WindowFlags());
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "SDL window with OpenGL: " << SDL_GetError();
    }
    std::string error;
    auto device = GraphicsDevice::CreateForWindow(window, &error);
    // A refusal falls through to the cleanup below. The skip stands last because GTEST_SKIP
    // returns from the test.
    if (device) {
        EXPECT_FALSE(device->headless());
        EXPECT_EQ(device->width(), 90);
        auto world = std::make_unique<World>();
        Renderer& renderer = world->AddService<Renderer>(*device);
        GameObject* object = world->CreateGameObject("Camera");
        object->AddComponent<Camera>()->backgroundColor = Color::Hex(0x336699);
        world->Frame(1.0 / 60);
        TexturePtr frame = renderer.ReadPixels();
        ASSERT_TRUE(frame);
        // The world holds nothing but the camera, so any pixel shows its background colour.
        EXPECT_EQ(frame->GetPixel(10, 10), (Color32{0x33, 0x66, 0x99, 255}));
        // Teardown runs against the order of creation: world, device, window, then the video
        // subsystem.
        world.reset();
        device.reset();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!error.empty()) GTEST_SKIP() << "No GL ES context on SDL's offscreen driver: " << error;
}

}  // namespace
}  // namespace engine::test
