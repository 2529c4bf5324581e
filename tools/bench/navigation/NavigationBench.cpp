// Navigation on a 120 x 120 m map of 100 rooms: 12 m rooms in a 10 x 10 grid, walls 0.3 m
// thick with a 2 m doorway in the middle of each side, and a pillar in every room.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// Lays out a walled grid of rooms, bakes a navigation mesh over it and times four kinds of work: a
// whole bake, a steady frame of walking agents, a burst of path requests, and the rebuilds around
// one door. Each benchmark constructs its own Map, which bakes before it can hand out random
// points, and agents can only be placed after that. Agents and paths advance through World::Frame,
// while the door benchmark drives the mesh work directly. Map's generator starts from the same
// seed each time, which keeps runs comparable.
constexpr float kMapSize = 120;
constexpr int kRooms = 10;
constexpr float kRoomSize = kMapSize / kRooms;
constexpr float kWallThickness = 0.3f;
constexpr float kDoorWidth = 2;
constexpr float kWallHeight = 2;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kAgents = 100;
constexpr uint32_t kSeed = 7;

// The object's position carries the center, so the source's own box is centered on zero; `size` is
// the full extent, not half of it.
void AddBox(World& world, const Vec3& center, const Vec3& size, NavMeshSource::Kind kind) {
    GameObject* object = world.CreateGameObject("Box");
    object->transform().SetPosition(center);
    auto* source = object->AddComponent<NavMeshSource>();
    source->SetBox(Vec3(0), size);
    source->SetKind(kind);
}

void BuildMap(World& world) {
    // The slab is 0.2 m thick and centered at -0.1, which puts its top at y = 0, the height
    // RandomPoint samples at.
    AddBox(world, Vec3(kMapSize / 2, -0.1f, kMapSize / 2), Vec3(kMapSize, 0.2f, kMapSize),
           NavMeshSource::Kind::Walkable);
    // What is left of a side after the doorway, halved: (12 - 2) / 2 = 5 m.
    const float piece = (kRoomSize - kDoorWidth) / 2;
    // Only the nine inner lines get walls; the outer border is simply where the floor ends.
    for (int line = 1; line < kRooms; ++line) {
        const float at = static_cast<float>(line) * kRoomSize;
        for (int room = 0; room < kRooms; ++room) {
            const float start = static_cast<float>(room) * kRoomSize;
            // The pieces are centered at 2.5 and 9.5 m, covering 0 to 5 and 7 to 12, and leave the
            // doorway from 5 to 7. Each pass adds one wall along z and its mirror along x.
            for (float offset : {piece / 2, kRoomSize - piece / 2}) {
                AddBox(world, Vec3(at, kWallHeight / 2, start + offset),
                       Vec3(kWallThickness, kWallHeight, piece), NavMeshSource::Kind::NotWalkable);
                AddBox(world, Vec3(start + offset, kWallHeight / 2, at),
                       Vec3(piece, kWallHeight, kWallThickness), NavMeshSource::Kind::NotWalkable);
            }
        }
    }
    // The pillar stands off center, 3.6 m and 8.4 m into the room, so it does not block the
    // straight line between opposite doorways.
    for (int x = 0; x < kRooms; ++x)
        for (int z = 0; z < kRooms; ++z)
            AddBox(world, Vec3((x + 0.3f) * kRoomSize, kWallHeight / 2, (z + 0.7f) * kRoomSize),
                   Vec3(1, kWallHeight, 1), NavMeshSource::Kind::NotWalkable);
}

// A baked map with its world and random generator. `navigation` points to a service of `world`, so
// it is valid only as long as the Map is.
struct Map {
    // The order matters: the service first, then the boxes, and the bake last, since it works from
    // the boxes present.
    Map() {
        navigation = &world.AddService<NavigationWorld>();
        BuildMap(world);
        navigation->Bake();
    }
    // Draws points until one lies within 1 m of the mesh and returns the spot on the mesh, not the
    // point drawn. It leaves the loop only on a hit, so the mesh must be baked before the call.
    Vec3 RandomPoint() {
        std::uniform_real_distribution<float> along(0.5f, kMapSize - 0.5f);
        NavMeshHit hit;
        for (;;)
            if (NavMesh::SamplePosition(Vec3(along(random), 0, along(random)), 1.0f, hit))
                return hit.position;
    }
    World world;
    NavigationWorld* navigation = nullptr;
    std::mt19937 random{kSeed};
};

std::vector<NavMeshAgent*> AddAgents(Map& map, int count) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject* object = map.world.CreateGameObject("Agent");
        // The object is moved to a point on the mesh before it becomes an agent, so the agent
        // starts from there.
        object->transform().SetPosition(map.RandomPoint());
        agents.push_back(object->AddComponent<NavMeshAgent>());
    }
    return agents;
}

// Agents that are there (or cannot get there) pick a new random point; returns how many
// had got there.
int Retarget(Map& map, const std::vector<NavMeshAgent*>& agents) {
    int arrived = 0;
    for (NavMeshAgent* agent : agents) {
        // A path still being computed has no result to judge yet; asking again would replace the
        // request.
        if (agent->pathPending()) continue;
        const bool complete = agent->hasPath() && agent->pathStatus() == NavMeshPathStatus::Complete;
        const bool there = complete && agent->remainingDistance() < 0.5f;
        arrived += there;
        // A new agent has no path, so `complete` is false and the first call sends it off. An
        // agent with an incomplete path is also sent elsewhere, but not counted as arrived.
        if (there || !complete) agent->SetDestination(map.RandomPoint());
    }
    return arrived;
}

void BM_NavigationBake(benchmark::State& state) {
    Map map;
    // Map's constructor has baked once already, so each pass bakes the same sources again.
    for (auto _ : state) benchmark::DoNotOptimize(map.navigation->Bake());
    state.counters["tiles"] = map.navigation->tileCount();
}
BENCHMARK(BM_NavigationBake)->Unit(benchmark::kMillisecond);

// One frame of 100 agents walking between random points, path requests included.
void BM_NavigationFrame(benchmark::State& state) {
    Map map;
    const std::vector<NavMeshAgent*> agents = AddAgents(map, static_cast<int>(state.range(0)));
    // Five seconds of game time, so that the agents are spread along their routes when timing
    // starts.
    for (int i = 0; i < 300; ++i) {
        Retarget(map, agents);
        map.world.Frame(kFrameSeconds);
    }
    double arrivals = 0;
    for (auto _ : state) {
        // Choosing new targets is kept out of the time; what the agents then cost inside
        // World::Frame is counted.
        state.PauseTiming();
        arrivals += Retarget(map, agents);
        state.ResumeTiming();
        map.world.Frame(kFrameSeconds);
    }
    state.counters["agents"] = static_cast<double>(agents.size());
    // Arrivals per simulated second, to show that the agents get somewhere.
    state.counters["arrivals/s"] = arrivals / (static_cast<double>(state.iterations()) * kFrameSeconds);
}
BENCHMARK(BM_NavigationFrame)->Arg(kAgents)->Unit(benchmark::kMicrosecond);

// 100 agents asking for paths in the same frame: the frames until none is pending.
void BM_NavigationPathBurst(benchmark::State& state) {
    Map map;
    const std::vector<NavMeshAgent*> agents = AddAgents(map, kAgents);
    map.world.Frame(kFrameSeconds);
    double frames = 0;
    for (auto _ : state) {
        for (NavMeshAgent* agent : agents) agent->SetDestination(map.RandomPoint());
        int count = 0;
        // At least one frame is run, and the frame that clears the last pending path counts: if
        // none is pending after the third, `count` is 3.
        for (bool pending = true; pending; ++count) {
            map.world.Frame(kFrameSeconds);
            pending = false;
            for (NavMeshAgent* agent : agents) pending |= agent->pathPending();
        }
        frames += count;
    }
    // kAvgIterations divides the sum, giving the mean number of frames for one burst.
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NavigationPathBurst)->Unit(benchmark::kMillisecond);

// Closing and opening one door: the tile rebuilds of a carving obstacle, both ways.
void BM_NavigationDoorToggle(benchmark::State& state) {
    Map map;
    GameObject* door = map.world.CreateGameObject("Door");
    // x = 60 is the fifth wall line and z = 66 the middle of a doorway running from 65 to 67. The
    // box is 2.4 m long, so it overlaps the wall by 0.2 m at each end and leaves no gap.
    door->transform().SetPosition(Vec3(kRoomSize * 5, 1, kRoomSize * 5.5f));
    door->AddComponent<NavMeshObstacle>()->SetBox(Vec3(0), Vec3(0.5f, 2, kDoorWidth + 0.4f));
    // Finishes the first carving before timing, so that the loop starts with the door closed and
    // the mesh up to date.
    map.navigation->FinishMeshWork();
    for (auto _ : state) {
        door->SetActive(false);
        // Waiting here charges the rebuild to this pass and keeps the opening and the closing from
        // being merged into one. Each pass ends closed, as it began.
        map.navigation->FinishMeshWork();
        door->SetActive(true);
        map.navigation->FinishMeshWork();
    }
}
BENCHMARK(BM_NavigationDoorToggle)->Unit(benchmark::kMillisecond);

}  // namespace
