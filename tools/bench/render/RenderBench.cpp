// Frame time of the renderer on the headless device at the phone's 540 x 960: a diorama
// of about 300 renderers over 20 shared meshes with a HUD canvas, at each quality level.
// Reported beside the time: draw calls, triangles and instances of one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// Builds a fixed scene and a HUD batch, then times whole world frames at the quality level given
// by the benchmark argument. One device is shared by the runs, while each run makes its own World,
// sets the level, adds the renderer and then fills the scene. The HUD is built once and a copy of
// it is submitted before each frame. Three warm-up frames run before the timed loop, and the
// counters are read from the renderer after it.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kColumns = 15;
constexpr int kRows = 20;

// The device is made on the first call and kept for later runs. A null result is kept as well:
// later calls return it without another try, and each run is then skipped with an error.
GraphicsDevice* Device() {
    static std::unique_ptr<GraphicsDevice> device = GraphicsDevice::CreateHeadless(kWidth, kHeight);
    return device.get();
}

MaterialPtr Paint(unsigned rgb) {
    auto material = std::make_shared<Material>();
    material->color = Color::Hex(rgb);
    return material;
}

// A lawn with rows of furniture-sized toys, a third of them static scenery.
void BuildScene(World& world) {
    GameObject* cameraObject = world.CreateGameObject("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 20, -11});
    cameraObject->transform().LookAt({0, 0, 3});  // about 55 degrees down
    cameraObject->AddComponent<Camera>()->fieldOfView = 40;
    GameObject* sun = world.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({55, 30, 0});
    sun->AddComponent<Light>();

    std::vector<MeshPtr> meshes;
    for (int i = 0; i < 20; ++i) {
        // Size cycles through 5 values and shape through 4; with no common factor, the 20 meshes
        // are all different pairs. For i = 7 the size is 0.7 and the shape a flat box of 1.12 x
        // 0.35 x 0.7.
        const float size = 0.6f + 0.05f * static_cast<float>(i % 5);
        switch (i % 4) {
            case 0:
                meshes.push_back(Primitives::RoundedBox({size, size, size}, 0.12f, 2));
                break;
            case 1:
                meshes.push_back(Primitives::Sphere(size * 0.5f, 8, 12));
                break;
            case 2:
                meshes.push_back(Primitives::Cylinder(size * 0.4f, size, 12, 0.08f));
                break;
            default:
                meshes.push_back(Primitives::RoundedBox({size * 1.6f, size * 0.5f, size}, 0.1f, 2));
                break;
        }
    }
    const MaterialPtr palette[] = {Paint(0xF07C68), Paint(0x7DC47A), Paint(0x8C7BD9),
                                   Paint(0xD9A35B), Paint(0xF2E6CF), Paint(0x6FB7E0)};
    GameObject* lawn = world.CreateGameObject("Lawn");
    auto* ground = lawn->AddComponent<MeshRenderer>(Primitives::Plane({60, 80}), Paint(0x9CCB6B));
    ground->isStatic = true;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // The grid fills row by row: i = 37 is column 7, row 2, which lands at x = 0, z = -5.4.
        const int column = i % kColumns, row = i / kColumns;
        GameObject* object = world.CreateGameObject("Toy");
        object->transform().SetPosition({(column - kColumns / 2) * 0.8f, 0.4f, -8 + row * 1.3f});
        // 37 and 360 share no factor, so the 300 toys all get different angles; i = 10 gives 370 %
        // 360 = 10 degrees.
        object->transform().SetEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
        // Each model keeps its own paint, as furniture does.
        const size_t model = static_cast<size_t>(i * 7) % meshes.size();
        // Steps of 7 through 20 meshes reach each mesh once in every 20 toys, so each is used 15
        // times. The paint follows from the mesh, so toys with the same mesh also share one
        // material: i = 3 and i = 23 both give model 1 and the second paint.
        auto* renderer = object->AddComponent<MeshRenderer>(meshes[model], palette[model % 6]);
        // As 15 columns divide evenly by 3, the static toys fill whole columns (0, 3, 6, 9 and
        // 12), 100 toys in all.
        renderer->isStatic = i % 3 == 0;
    }
}

// A HUD: a top bar, counters with icons, a clipped list with a masked panel, buttons.
CanvasBatch Hud() {
    CanvasBatch canvas;
    canvas.sortingOrder = 10;
    // Here r is x, y, width, height. Indices are absolute within the shared vertex list, hence the
    // base: the second quad starts at vertex 4 and adds 4, 5, 6, 4, 6, 7.
    auto quad = [&](Vec4 r, Color32 color) {
        const uint32_t base = static_cast<uint32_t>(canvas.vertices.size());
        canvas.vertices.push_back({{r.x, r.y, 0}, {0, 0}, color});
        canvas.vertices.push_back({{r.x + r.z, r.y, 0}, {1, 0}, color});
        canvas.vertices.push_back({{r.x + r.z, r.y + r.w, 0}, {1, 1}, color});
        canvas.vertices.push_back({{r.x, r.y + r.w, 0}, {0, 1}, color});
        canvas.indices.insert(canvas.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    CanvasCommand bar;
    for (int i = 0; i < 24; ++i) quad({40.0f + 42 * i, 1760, 36, 120}, {250, 240, 220, 230});
    // The bar sets no firstIndex because its quads come first in the index list; 24 quads make 144
    // indices.
    bar.indexCount = static_cast<uint32_t>(canvas.indices.size());
    canvas.commands.push_back(bar);

    CanvasCommand mask;
    mask.firstIndex = static_cast<uint32_t>(canvas.indices.size());
    quad({100, 300, 880, 600}, {255, 255, 255, 255});
    mask.indexCount = 6;
    mask.writesMask = true;
    canvas.commands.push_back(mask);
    CanvasCommand list;
    list.firstIndex = static_cast<uint32_t>(canvas.indices.size());
    // Ten rows of four. The first row spans y 250 to 310 and the last 880 to 940, so both cross
    // the edges of the clip rectangle at 300 and 900.
    for (int i = 0; i < 40; ++i)
        quad({120.0f + (i % 4) * 210, 250.0f + (i / 4) * 70, 200, 60}, {120, 180, 240, 255});
    list.indexCount = static_cast<uint32_t>(canvas.indices.size()) - list.firstIndex;
    list.maskDepth = 1;
    list.clip = true;
    list.clipRect = {100, 300, 880, 600};
    canvas.commands.push_back(list);
    // The copy keeps the mask's index range, so the quad that wrote the mask also clears it. The
    // order of the three commands matters: write, draw the list at depth 1, clear.
    CanvasCommand unmask = mask;
    unmask.writesMask = false;
    unmask.clearsMask = true;
    canvas.commands.push_back(unmask);
    return canvas;
}

void BM_RenderDiorama(benchmark::State& state) {
    GraphicsDevice* device = Device();
    if (!device) {
        state.SkipWithError("no EGL device");
        return;
    }
    {
        World world;  // a new world resets the quality level, so it is set after
        QualitySettings::SetLevel(static_cast<int>(state.range(0)));
        Renderer& renderer = world.AddService<Renderer>(*device);
        BuildScene(world);
        const CanvasBatch hud = Hud();
        for (int warm = 0; warm < 3; ++warm) {
            // The batch is copied because hud is submitted again for every frame; in the timed
            // loop that copy is part of the measured time.
            Graphics::Submit(CanvasBatch(hud));
            world.Frame(1.0 / 60);
        }
        // Keeps device work left from the warm-up frames from being charged to the first timed
        // one.
        device->Finish();
        for (auto _ : state) {
            Graphics::Submit(CanvasBatch(hud));
            world.Frame(1.0 / 60);
            device->Finish();
        }
        const RenderStats& stats = renderer.stats();
        state.counters["drawCalls"] = stats.drawCalls;
        state.counters["shadowCalls"] = stats.shadowDrawCalls;
        state.counters["triangles"] = static_cast<double>(stats.triangles);
        state.counters["instances"] = stats.instances;
        state.counters["visible"] = stats.visibleRenderers;
    }
}
BENCHMARK(BM_RenderDiorama)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
