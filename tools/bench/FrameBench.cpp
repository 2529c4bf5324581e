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
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// Separate layers let whole kinds of pairs be left out of collision, as the constructor does for
// the cash.
constexpr int kAgentLayer = 10, kSpotLayer = 11, kCashLayer = 12;
// A fixed step keeps the simulated time per iteration the same, however fast the machine runs.
constexpr float kFrameSeconds = 1.0f / 60;

// The inn's shared looks, one mesh and material each, as the game's templates share them.
struct Looks {
    MaterialPtr paint = std::make_shared<Material>();
    MeshPtr walker = Primitives::RoundedBox({0.8f, 2, 0.8f}, 0.2f);
    MeshPtr bill = Primitives::Box({0.3f, 0.05f, 0.15f});
    MeshPtr pad = Primitives::RoundedBox({1.2f, 0.06f, 1.2f}, 0.03f);
    MeshPtr wall = Primitives::Box({1, 1, 1});
    MeshPtr floor = Primitives::Box({1, 1, 1});
};

struct Inn {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<NavMeshAgent*> agents;
    // Edge length of the square floor in metres, with one corner at the origin.
    float size;
    // Null when the inn is not drawn, and then no renderer is created at all.
    std::unique_ptr<Looks> looks;

    // The mesh goes on a child object, so its scale does not touch the collider or navigation
    // source on the parent.
    void Look(GameObject& object, const MeshPtr& mesh, bool isStatic, Vec3 scale = Vec3(1)) {
        if (!looks) return;
        GameObject* shape = world->CreateGameObject("look", &object.transform());
        shape->transform().SetLocalScale(scale);
        auto* renderer = shape->AddComponent<MeshRenderer>(mesh, looks->paint);
        renderer->isStatic = isStatic;
    }

    // The edge grows with the square root of the scale, so the area grows in step with the load
    // and the crowding stays the same. Scale 1 gives 60 m, scale 10 about 190 m.
    explicit Inn(int scale, bool drawn = false)
        : size(60.0f * std::sqrt(static_cast<float>(scale))),
          looks(drawn ? std::make_unique<Looks>() : nullptr) {
        world->AddService<PhysicsWorld>();
        auto& navigation = world->AddService<NavigationWorld>(NavMeshSettings{});
        world->AddService<TweenService>();
        // Cash is kept from meeting spots and agents, which leaves agents against spots as the
        // trigger work.
        Physics::IgnoreLayerCollision(kSpotLayer, kCashLayer);
        Physics::IgnoreLayerCollision(kAgentLayer, kCashLayer);

        GameObject* floor = world->CreateGameObject("floor");
        floor->AddComponent<NavMeshSource>()->SetBox({0, 0, 0}, {size, 1, size});
        // The box is 1 m high with its centre at -0.5, which puts the walking surface at y = 0.
        floor->transform().SetPosition({size / 2, -0.5f, size / 2});
        Look(*floor, looks ? looks->floor : nullptr, true, {size, 1, size});
        // Rows of walls with gaps, so paths turn corners.
        for (float z = 10; z < size - 5; z += 10) {
            GameObject* wall = world->CreateGameObject("wall");
            auto* source = wall->AddComponent<NavMeshSource>();
            source->SetKind(NavMeshSource::Kind::NotWalkable);
            source->SetBox({0, 0, 0}, {size - 8, 2, 0.4f});
            // At size 60 a wall is 52 m long around x = 27, so it runs from 1 to 53 and leaves its
            // wide gap at the far end.
            wall->transform().SetPosition({size / 2 - 3, 1, z});
            Look(*wall, looks ? looks->wall : nullptr, true, {size - 8, 2, 0.4f});
        }
        // Baked once the floor and all walls are in place, and before the first agent is created.
        navigation.Bake();

        const int spots = 400 * scale, columns = 200 * scale, agentsWanted = 100 * scale,
                  tweens = 200 * scale;
        // At scale 1 there are 20 spots per row, 3 m apart. Spot 21 falls in column 1 of row 1, at
        // x = 4.5 and z = 4.5.
        const int perRow = static_cast<int>(std::sqrt(static_cast<float>(spots)));
        for (int i = 0; i < spots; ++i) {
            GameObject* spot = world->CreateGameObject("spot");
            spot->SetLayer(kSpotLayer);
            const int row = i / perRow;
            spot->transform().SetPosition(
                {(i % perRow + 0.5f) * size / perRow, 0.5f, (row + 0.5f) * size / perRow});
            auto* box = spot->AddComponent<BoxCollider>();
            box->SetSize({1.2f, 1, 1.2f});
            box->SetIsTrigger(true);
            Look(*spot, looks ? looks->pad : nullptr, true);
        }
        for (int c = 0; c < columns; ++c) {
            // Values in braces are evaluated from left to right, so x is always drawn before z and
            // a given random sequence yields the same layout.
            const Vec3 base{world->random().Range(1.0f, size - 1), 0, world->random().Range(1.0f, size - 1)};
            for (int h = 0; h < 15; ++h) {
                GameObject* bill = world->CreateGameObject("bill");
                bill->SetLayer(kCashLayer);
                // Each bill is 0.05 m thick and lies exactly on the one below: the centres run
                // from 0.025 to 0.725 m over the 15 bills.
                bill->transform().SetPosition(base + Vec3(0, 0.05f * (h + 0.5f), 0));
                bill->AddComponent<BoxCollider>()->SetSize({0.3f, 0.05f, 0.15f});
                bill->AddComponent<Rigidbody>()->SetIsKinematic(true);
                Look(*bill, looks ? looks->bill : nullptr, false);
            }
        }
        for (int i = 0; i < agentsWanted; ++i) {
            GameObject* walker = world->CreateGameObject("walker");
            walker->SetLayer(kAgentLayer);
            walker->transform().SetPosition(RandomPoint());
            auto* box = walker->AddComponent<BoxCollider>();
            box->SetSize({0.8f, 2, 0.8f});
            // The box is 2 m high, so raising its centre by 1 m puts its bottom at the walker's
            // feet.
            box->SetCenter({0, 1, 0});
            walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
            Look(*walker, looks ? looks->walker : nullptr, false);
            auto* agent = walker->AddComponent<NavMeshAgent>();
            agent->speed = 4;
            agents.push_back(agent);
        }
        for (int i = 0; i < tweens; ++i) {
            GameObject* icon = world->CreateGameObject("icon");
            // Each tween lasts a millisecond longer than the one before, so they drift apart and
            // do not all turn round in the same frame. At scale 1 they take 0.5 to 0.699 s.
            Tweens::Scale(icon->transform(), 1.2f, 0.5f + 0.001f * i)
                .SetLoops(kInfiniteLoops, LoopType::Yoyo);
        }
        for (NavMeshAgent* agent : agents) agent->SetDestination(RandomPoint());
        // These are 5 simulated seconds. They run in the constructor, so the benchmarks time a
        // settled inn and not its start.
        for (int i = 0; i < 300; ++i) Frame();  // paths found, pick-ups asleep
    }

    // Keeps 2 m away from the edges of the floor.
    Vec3 RandomPoint() {
        return {world->random().Range(2.0f, size - 2), 0, world->random().Range(2.0f, size - 2)};
    }

    void Frame() {
        // An agent within half a metre of its goal gets a new one, so the load never dies down.
        // The pending check comes first, so the distance is not consulted while a path is still
        // being found.
        for (NavMeshAgent* agent : agents)
            if (!agent->pathPending() && agent->remainingDistance() < 0.5f)
                agent->SetDestination(RandomPoint());
        world->Frame(kFrameSeconds);
    }
};

void BM_InnFrameWithoutDrawing(benchmark::State& state) {
    // Built before the timed loop, so setup and warm-up do not count.
    Inn inn(static_cast<int>(state.range(0)));
    for (auto _ : state) inn.Frame();
    state.counters["objects"] = static_cast<double>(inn.world->LiveGameObjectCount());
}

// The same inn drawn at 540x960 from the game's camera height, showing a part of it.
void BM_InnFrameDrawn(benchmark::State& state) {
    std::string error;
    auto device = GraphicsDevice::CreateHeadless(540, 960, &error);
    if (!device) {
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed too.
        state.SkipWithError(error.c_str());
        return;
    }
    // Declared after the device, so it is destroyed first and the renderer never outlives the
    // device it refers to.
    Inn inn(1, true);
    // Added after the inn has warmed up, so the 300 warm-up frames run without a renderer.
    auto& renderer = inn.world->AddService<Renderer>(*device);
    GameObject* sun = inn.world->CreateGameObject("sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    GameObject* eye = inn.world->CreateGameObject("camera");
    eye->SetTag("MainCamera");
    // The eye is 19 m up and 13 m back from the centre it looks at, about 23 m away.
    eye->transform().SetPosition({inn.size / 2, 19, inn.size / 2 - 13});
    eye->transform().LookAt({inn.size / 2, 0, inn.size / 2});
    eye->AddComponent<Camera>();
    for (auto _ : state) {
        inn.Frame();
        // Called inside the loop, so the time spent finishing the device's work counts towards
        // each frame.
        device->Finish();
    }
    // Read once after the loop, so these are the renderer's figures at the end and not an average
    // over the run.
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}

BENCHMARK(BM_InnFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(3);
// Argument 10 means 1,000 agents, 4,000 triggers, 30,000 pick-ups and 2,000 tweens. Comparing it
// with argument 1 shows how the cost grows at equal crowding.
BENCHMARK(BM_InnFrameWithoutDrawing)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
