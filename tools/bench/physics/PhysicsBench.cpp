// The inn's physics load: 100 movers walking through 400 service spots (triggers) among
// 3,000 small pick-ups resting in columns of 15. One iteration is one frame of exactly
// one physics step, with every mover moved first.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// Fills a physics world with trigger spots, stacks of small boxes and circling movers, then times
// frames in which the movers are placed along their paths and the world is stepped once. Inn's
// constructor does the building and lets the stacks settle, Run drives Inn::Frame with a rising
// frame number, and PathPoint turns that number into a position. The benchmarks at the end differ
// only in how movers and bills are simulated, so their times can be compared directly.
constexpr int kMovers = 100;
constexpr int kSpotsPerSide = 20;  // 400 triggers
constexpr int kColumns = 200;
constexpr int kBillsPerColumn = 15;  // 3,000 pick-ups
constexpr float kSpacing = 3;        // meters between spots and between columns
// Passed to World::Frame as the frame's length and used by PathPoint as the time between frames,
// so changing it also changes how far a mover goes in one frame.
constexpr float kStep = 0.02f;
constexpr int kMoverLayer = 10, kSpotLayer = 11, kCashLayer = 12;
const Vec3 kBillSize{0.3f, 0.05f, 0.15f};

enum class Movers { Kinematic, Characters };
enum class Bills { Kinematic, Dynamic };

// The scene and its movers. `world` must stay declared before `physics`, whose initializer uses
// it; members are initialized in the order of declaration.
struct Inn {
    std::unique_ptr<World> world = std::make_unique<World>();
    PhysicsWorld* physics = &world->AddService<PhysicsWorld>();
    std::vector<GameObject*> movers;
    Movers moverKind;

    Inn(Movers movers, Bills bills) : moverKind(movers) {
        // Spots never care about cash, and walkers pass through stacks; a magnet would not.
        Physics::IgnoreLayerCollision(kSpotLayer, kCashLayer);
        Physics::IgnoreLayerCollision(kMoverLayer, kCashLayer);
        GameObject* floor = world->CreateGameObject("floor");
        // Half a meter down for a floor one meter thick, so its top is at y = 0.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
        for (int x = 0; x < kSpotsPerSide; ++x)
            for (int z = 0; z < kSpotsPerSide; ++z) {
                GameObject* spot = world->CreateGameObject("spot");
                spot->SetLayer(kSpotLayer);
                spot->transform().SetPosition({x * kSpacing, 0.5f, z * kSpacing});
                auto* box = spot->AddComponent<BoxCollider>();
                // Spots are 3 m apart and 1.5 m wide, which leaves 1.5 m between neighbors; a
                // mover keeps entering and leaving them.
                box->SetSize({1.5f, 1, 1.5f});
                box->SetIsTrigger(true);
            }
        // Ten rows of 20 columns, the rows 6 m apart: column 45 is sixth in the third row, at x =
        // 16.5, z = 12.
        for (int c = 0; c < kColumns; ++c) {
            // Columns stand between the spots, so movers and spots share their space.
            const Vec3 base{(c % kSpotsPerSide) * kSpacing + kSpacing / 2, 0,
                            (c / kSpotsPerSide) * kSpacing * 2};
            for (int h = 0; h < kBillsPerColumn; ++h) {
                GameObject* bill = world->CreateGameObject("bill");
                bill->SetLayer(kCashLayer);
                // Half a bill's height for the lowest, a full height more for each one above:
                // centers at 0.025, 0.075 and so on to 0.725 m. The bills touch without
                // overlapping, so a dynamic stack has little to settle.
                bill->transform().SetPosition(base + Vec3(0, kBillSize.y * (h + 0.5f), 0));
                bill->AddComponent<BoxCollider>()->SetSize(kBillSize);
                // Kinematic bills hold their place without being simulated; dynamic ones rest on
                // each other and can fall asleep.
                bill->AddComponent<Rigidbody>()->SetIsKinematic(bills == Bills::Kinematic);
            }
        }
        for (int i = 0; i < kMovers; ++i) {
            GameObject* mover = world->CreateGameObject("mover");
            mover->SetLayer(kMoverLayer);
            // Starts at frame 0 of its path, so the first timed frame, number 1, is an ordinary
            // small step and not a jump.
            mover->transform().SetPosition(PathPoint(i, 0));
            if (movers == Movers::Characters) {
                auto* controller = mover->AddComponent<CharacterController>();
                controller->SetHeight(2);
                controller->SetRadius(0.4f);
                // Half the height, so the object's position is at the feet. The box of the other
                // kind has the same height and width (0.8 is twice the radius), which keeps the
                // two comparable.
                controller->SetCenter({0, 1, 0});
            } else {
                auto* box = mover->AddComponent<BoxCollider>();
                box->SetSize({0.8f, 2, 0.8f});
                box->SetCenter({0, 1, 0});
                mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
            }
            // The parameter `movers` hides the member of the same name, hence `this->`.
            this->movers.push_back(mover);
        }
        // Let the pick-ups settle and fall asleep before measuring.
        for (int i = 0; i < 400; ++i) world->Frame(kStep);
    }

    // Each mover circles its own part of the inn at about 4 m/s.
    static Vec3 PathPoint(int mover, int frame) {
        // Half a radian a second on a radius of 8 m gives the 4 m/s, or 0.08 m in a frame. Adding
        // the mover's number starts each at a different point of its circle.
        const float angle = frame * kStep * 0.5f + mover;
        // Centers form a 10 by 10 grid 6 m apart, from 3 to 57: mover 37 circles (45, 21). With a
        // radius of 8 m the circles overlap. The feet are kept 0.02 m above the floor.
        const Vec3 center{(mover % 10) * 6.0f + 3, 0.02f, (mover / 10) * 6.0f + 3};
        return center + Vec3(std::cos(angle) * 8, 0, std::sin(angle) * 8);
    }

    void Frame(int frame) {
        for (int i = 0; i < kMovers; ++i) {
            GameObject* mover = movers[i];
            const Vec3 target = PathPoint(i, frame);
            if (moverKind == Movers::Characters) {
                // Measured from where the character really is, so one that was held back makes up
                // the distance in the next frame. The height is left out, and the controller keeps
                // its own.
                Vec3 move = target - mover->transform().position();
                move.y = 0;
                mover->GetComponent<CharacterController>()->Move(move);
            } else {
                // This sets a target that the body reaches during the physics step, so it has to
                // come before World::Frame.
                mover->GetComponent<Rigidbody>()->MovePosition(target);
            }
        }
        world->Frame(kStep);
    }
};

// Building and settling the Inn happen before the loop and are not timed.
void Run(benchmark::State& state, Movers movers, Bills bills) {
    Inn inn(movers, bills);
    int frame = 0;
    for (auto _ : state) inn.Frame(++frame);
    // Counts as they stand after the last step, not averages. "awake" shows how many bodies were
    // still being simulated.
    const PhysicsWorld::Stats stats = inn.physics->stats();
    state.counters["bodies"] = static_cast<double>(stats.bodies);
    state.counters["awake"] = static_cast<double>(stats.awakeBodies);
    state.counters["pairs"] = static_cast<double>(stats.broadphasePairs);
    state.counters["contacts"] = static_cast<double>(stats.contacts);
}

// The baseline: against the next benchmark it shows what character controllers cost over plain
// kinematic boxes.
void BM_PhysicsKinematicMovers(benchmark::State& state) {
    Run(state, Movers::Kinematic, Bills::Kinematic);
}
void BM_PhysicsCharacterMovers(benchmark::State& state) {
    Run(state, Movers::Characters, Bills::Kinematic);
}
// Differs from the one before only in the bills, so the gap is the price of dynamic stacks.
void BM_PhysicsCharacterMoversDynamicBills(benchmark::State& state) {
    Run(state, Movers::Characters, Bills::Dynamic);
}

BENCHMARK(BM_PhysicsKinematicMovers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsCharacterMovers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsCharacterMoversDynamicBills)->Unit(benchmark::kMillisecond);

}  // namespace
