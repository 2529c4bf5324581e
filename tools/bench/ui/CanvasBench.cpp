// What the UI costs a frame: building the HUD's batch, and laying out a counter whose
// text changes every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Times the building of a HUD's batch for a given number of buttons, and the layout of one label
// whose text changes on each pass. Both benchmarks set up a Hud, which owns the world, lays out
// the canvas before adding buttons and updates the canvases once at the end. Its canvas and
// counter pointers refer to components inside that world, so they are good only as long as the Hud
// lives.
struct Hud {
    explicit Hud(int buttons) {
        world.AddService<Input>();
        GameObject* root = world.CreateGameObject("Hud");
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        canvas->UpdateLayout();
        for (int i = 0; i < buttons; ++i) {
            GameObject* button = CreateUiObject("Button" + std::to_string(i), &root->transform());
            // Six buttons to a row, 170 apart: i = 7 goes to x = 210, y = 270.
            RectTransform::Of(*button).Place({0, 0}, {40.0f + (i % 6) * 170, 100.0f + (i / 6) * 170},
                                             {150, 150});
            button->AddComponent<Image>()->color = Color::Hex(0x60C860);
            button->AddComponent<Button>();
            GameObject* label = CreateUiObject("Label", &button->transform());
            RectTransform::Of(*label).Stretch();
            Text* text = label->AddComponent<Text>();
            text->text = std::to_string(i * 125) + " 💰";
            text->outline = true;
            text->alignment = TextAnchor::MiddleCenter;
        }
        // The labels are the only texts under the root, so counter needs at least one button.
        counter = root->GetComponentInChildren<Text>();
        Canvas::ForceUpdateCanvases();
    }
    World world;
    Canvas* canvas = nullptr;
    Text* counter = nullptr;
};

void BM_HudBatch(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CanvasBatch batch = hud.canvas->BuildBatch();
        benchmark::DoNotOptimize(batch.indices.data());
    }
}
BENCHMARK(BM_HudBatch)->Arg(12)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_RollingCounter(benchmark::State& state) {
    Hud hud(1);
    int money = 0;
    for (auto _ : state) {
        // The sum grows on each pass, so the layout of the previous text never fits the new one.
        hud.counter->text = std::to_string(money += 7) + " 💰";
        benchmark::DoNotOptimize(hud.counter->CurrentLayout().glyphs.data());
    }
}
BENCHMARK(BM_RollingCounter)->Unit(benchmark::kMicrosecond);

}  // namespace
