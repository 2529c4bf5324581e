// The tween phase with 200 tweens running every frame, as a busy inn screen has them
// (flying bills, pulsing icons, popups).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 200;
constexpr double kFrameSeconds = 1.0 / 60;

struct Holder : engine::Component {
    float value = 0;
};

// 200 endless transform moves, each on its own object: one world frame.
void BM_TweenFrame200Moves(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject* bill = world.CreateGameObject("bill");
        engine::Tweens::Move(bill->transform(), engine::Vec3(i, 5, 0), 0.75f)
            .SetEase(engine::Ease::OutElastic)
            .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
    }
    for (auto _ : state) world.Frame(kFrameSeconds);
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
}
BENCHMARK(BM_TweenFrame200Moves)->Unit(benchmark::kMicrosecond);

// The tween phase alone: 200 float tweens with an update callback, 50 of them in sequences.
void BM_TweenPhase200ValuesAndSequences(benchmark::State& state) {
    engine::World world;
    auto* holder = world.CreateGameObject("holder")->AddComponent<Holder>();
    int updates = 0;
    for (int i = 0; i < kTweens; ++i) {
        engine::Tween tween = engine::Tweens::To(
                                  *holder, [holder] { return holder->value; },
                                  [holder](float v) { holder->value = v; }, 1.0f, 0.5f)
                                  .OnUpdate([&updates] { ++updates; });
        if (i % 4 != 0) {
            tween.SetLoops(engine::kInfiniteLoops, engine::LoopType::Restart);
            continue;
        }
        engine::Tweens::NewSequence(*holder).Append(tween).AppendInterval(0.1f).SetLoops(
            engine::kInfiniteLoops, engine::LoopType::Yoyo);
    }
    engine::TweenService& service = engine::TweenService::Require();
    engine::TimeState& time = world.time();
    time.deltaTime = time.unscaledDeltaTime = static_cast<float>(kFrameSeconds);
    for (auto _ : state) service.OnTweens();
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_TweenPhase200ValuesAndSequences)->Unit(benchmark::kMicrosecond);

// Churn: 200 short tweens made, run to completion and freed, a frame at a time.
void BM_TweenCreateRunAndFree200(benchmark::State& state) {
    engine::World world;
    auto* holder = world.CreateGameObject("holder")->AddComponent<Holder>();
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i)
            engine::Tweens::To(
                *holder, [holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 1.0f,
                0.01f);
        world.Frame(kFrameSeconds);
    }
}
BENCHMARK(BM_TweenCreateRunAndFree200)->Unit(benchmark::kMicrosecond);

}  // namespace
