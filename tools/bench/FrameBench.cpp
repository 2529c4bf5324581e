// One frame of the running inn without drawing: walking agents with movers' colliders,
// service-spot triggers, resting cash pick-ups in columns and running tweens. The
// argument scales the load (1: 100 agents, 400 triggers, 3,000 pick-ups, 200 tweens).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

constexpr int kAgentLayer = 10, kSpotLayer = 11, kCashLayer = 12;
constexpr float kFrameSeconds = 1.0f / 60;

struct Inn {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<NavMeshAgent*> agents;
    float size;

    explicit Inn(int scale) : size(60.0f * std::sqrt(static_cast<float>(scale))) {
        world->AddService<PhysicsWorld>();
        auto& navigation = world->AddService<NavigationWorld>(NavMeshSettings{});
        world->AddService<TweenService>();
        Physics::IgnoreLayerCollision(kSpotLayer, kCashLayer);
        Physics::IgnoreLayerCollision(kAgentLayer, kCashLayer);

        GameObject* floor = world->CreateGameObject("floor");
        floor->AddComponent<NavMeshSource>()->SetBox({size / 2, -0.5f, size / 2}, {size, 1, size});
        // Rows of walls with gaps, so paths turn corners.
        for (float z = 10; z < size - 5; z += 10) {
            GameObject* wall = world->CreateGameObject("wall");
            auto* source = wall->AddComponent<NavMeshSource>();
            source->SetKind(NavMeshSource::Kind::NotWalkable);
            source->SetBox({size / 2 - 3, 1, z}, {size - 8, 2, 0.4f});
        }
        navigation.Bake();

        const int spots = 400 * scale, columns = 200 * scale, agentsWanted = 100 * scale,
                  tweens = 200 * scale;
        const int perRow = static_cast<int>(std::sqrt(static_cast<float>(spots)));
        for (int i = 0; i < spots; ++i) {
            GameObject* spot = world->CreateGameObject("spot");
            spot->SetLayer(kSpotLayer);
            spot->transform().SetPosition(
                {(i % perRow + 0.5f) * size / perRow, 0.5f, (i / perRow + 0.5f) * size / perRow});
            auto* box = spot->AddComponent<BoxCollider>();
            box->SetSize({1.2f, 1, 1.2f});
            box->SetIsTrigger(true);
        }
        for (int c = 0; c < columns; ++c) {
            const Vec3 base{world->random().Range(1.0f, size - 1), 0, world->random().Range(1.0f, size - 1)};
            for (int h = 0; h < 15; ++h) {
                GameObject* bill = world->CreateGameObject("bill");
                bill->SetLayer(kCashLayer);
                bill->transform().SetPosition(base + Vec3(0, 0.05f * (h + 0.5f), 0));
                bill->AddComponent<BoxCollider>()->SetSize({0.3f, 0.05f, 0.15f});
                bill->AddComponent<Rigidbody>()->SetIsKinematic(true);
            }
        }
        for (int i = 0; i < agentsWanted; ++i) {
            GameObject* walker = world->CreateGameObject("walker");
            walker->SetLayer(kAgentLayer);
            walker->transform().SetPosition(RandomPoint());
            auto* box = walker->AddComponent<BoxCollider>();
            box->SetSize({0.8f, 2, 0.8f});
            box->SetCenter({0, 1, 0});
            walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
            auto* agent = walker->AddComponent<NavMeshAgent>();
            agent->speed = 4;
            agents.push_back(agent);
        }
        for (int i = 0; i < tweens; ++i) {
            GameObject* icon = world->CreateGameObject("icon");
            Tweens::Scale(icon->transform(), 1.2f, 0.5f + 0.001f * i)
                .SetLoops(kInfiniteLoops, LoopType::Yoyo);
        }
        for (NavMeshAgent* agent : agents) agent->SetDestination(RandomPoint());
        for (int i = 0; i < 300; ++i) Frame();  // paths found, pick-ups asleep
    }

    Vec3 RandomPoint() {
        return {world->random().Range(2.0f, size - 2), 0, world->random().Range(2.0f, size - 2)};
    }

    void Frame() {
        for (NavMeshAgent* agent : agents)
            if (!agent->pathPending() && agent->remainingDistance() < 0.5f)
                agent->SetDestination(RandomPoint());
        world->Frame(kFrameSeconds);
    }
};

void BM_InnFrameWithoutDrawing(benchmark::State& state) {
    Inn inn(static_cast<int>(state.range(0)));
    for (auto _ : state) inn.Frame();
    state.counters["objects"] = static_cast<double>(inn.world->LiveGameObjectCount());
}

BENCHMARK(BM_InnFrameWithoutDrawing)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
