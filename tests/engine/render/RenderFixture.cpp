/*
 * Keeps one headless device for the process and gives each test a fresh World with a Renderer on
 * it. Frame steps the world and stores the image that Pixel and PixelAt read, so they describe the
 * last Frame. PixelAt projects through the camera added last, so AddCamera has to come before it.
 */
#include "RenderFixture.h"

namespace engine::test {
namespace {

// Inside RenderTest the member of the same name hides this one, so the fixture gets it through
// SharedDevice.
std::unique_ptr<GraphicsDevice> device;
std::string deviceError;
// Set before the first attempt, so a failure is not retried and later callers get the stored
// reason.
bool tried = false;

class DeviceEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { device.reset(); }
};
// The variable exists to run the registration during static initialisation, before the tests
// start. GoogleTest owns and deletes the environment.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new DeviceEnvironment);

}  // namespace

GraphicsDevice* SharedDevice(std::string* error) {
    if (!tried) {
        tried = true;
        device = GraphicsDevice::CreateHeadless(kWidth, kHeight, &deviceError);
    }
    if (error) *error = deviceError;
    return device.get();
}

void RenderTest::SetUp() {
    std::string error;
    device = SharedDevice(&error);
    // Skipping in SetUp also skips the test body, but TearDown still runs, where resetting an
    // empty world does nothing.
    if (!device) GTEST_SKIP() << "No EGL device on this machine, so nothing can be drawn: " << error;
    // The device is shared, so an earlier test may have left it at another size.
    device->Resize(kWidth, kHeight);
    world = std::make_unique<World>();
    renderer = &world->AddService<Renderer>(*device);
    // Must follow the World, whose creation puts the level back to its default.
    QualitySettings::SetLevel(0);
}

void RenderTest::TearDown() {
    world.reset();
}

void RenderTest::Frame() {
    world->Frame(1.0 / 60);
    frame = renderer->ReadPixels();
    // A failed assertion returns from Frame but not from the test that called it, so Pixel has to
    // cope with a null frame.
    ASSERT_TRUE(frame);
}

Color32 RenderTest::Pixel(int x, int y) const {
    return frame ? frame->GetPixel(x, y) : Color32{0, 0, 0, 0};
}

Color32 RenderTest::PixelAt(const Vec3& point) const {
    const Vec3 screen = camera->WorldToScreenPoint(point);
    return Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

Camera& RenderTest::AddCamera(const Vec3& position, const Vec3& target, Color background) {
    GameObject* object = world->CreateGameObject("Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(position);
    object->transform().LookAt(target);
    camera = object->AddComponent<Camera>();
    camera->backgroundColor = background;
    return *camera;
}

MeshRenderer& RenderTest::AddMesh(MeshPtr mesh, MaterialPtr material, const Vec3& position, int layer) {
    // The name is read here, before the mesh is moved into the component.
    GameObject* object = world->CreateGameObject(mesh->name);
    object->transform().SetPosition(position);
    object->SetLayer(layer);
    return *object->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

MaterialPtr RenderTest::MakeMaterial(Color color, Shading shading) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->shading = shading;
    return material;
}

Light& RenderTest::AddSun(const Vec3& eulerDegrees) {
    GameObject* object = world->CreateGameObject("Sun");
    object->transform().SetEulerAngles(eulerDegrees);
    return *object->AddComponent<Light>();
}

CanvasCommand AddQuad(CanvasBatch& canvas, Vec4 rect, Color32 color) {
    // Indices count from the vertices already there: a second quad has base 4 and gets 4, 5, 6, 4,
    // 6, 7.
    const uint32_t base = static_cast<uint32_t>(canvas.vertices.size());
    // The rect holds x, y, width and height, so {50, 0, 40, 40} spans x from 50 to 90.
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.z, y1 = rect.y + rect.w;
    canvas.vertices.push_back({{x0, y0, 0}, {0, 0}, color});
    canvas.vertices.push_back({{x1, y0, 0}, {1, 0}, color});
    canvas.vertices.push_back({{x1, y1, 0}, {1, 1}, color});
    canvas.vertices.push_back({{x0, y1, 0}, {0, 1}, color});
    CanvasCommand command;
    command.firstIndex = static_cast<uint32_t>(canvas.indices.size());
    command.indexCount = 6;
    canvas.indices.insert(canvas.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // The command is not added to the canvas; the caller sets its texture or clip first and then
    // pushes it.
    return command;
}

}  // namespace engine::test
