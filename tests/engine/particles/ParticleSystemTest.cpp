/*
 * Runs particle systems in a real world frame by frame and checks how many particles live, where
 * they are, when they arrive at an attractor and what is handed to the renderer. MakeSystem gives
 * most tests a quiet emitter, which each one changes through a callback before the object is
 * activated. Time advances in steps of a sixteenth of a second, so the expected counts follow from
 * frame numbers. Drawing is switched through static Graphics state, which the fixture's destructor
 * puts back.
 */
#include <gtest/gtest.h>

#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// A power of two, so that adding up steps is exact in binary and events fall on a known frame: 16
// frames are exactly one second.
constexpr double kStep = 1.0 / 16;

class ParticleTest : public ::testing::Test {
  protected:
    // The drawing flag and the queued batches belong to Graphics, not to the world, so they would
    // carry over into the next test if they were not cleared here.
    ~ParticleTest() override {
        Graphics::SetDrawing(false);
        Graphics::Clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
    // A still emitter of long-lived particles; `configure` runs before it wakes and plays.
    ParticleSystem* MakeSystem(const std::function<void(ParticleSimulation&)>& configure) {
        GameObject* object = world.CreateGameObject("effect");
        // Inactive while it is being set up, so that the component does not start with its default
        // settings before configure has run.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        ParticleSimulation& s = system->simulation;
        // Far longer than the tests that keep this value run, so their counts show emission alone
        // and not expiry.
        s.main.startLifetime = 100;
        s.main.startSpeed = 0;
        s.shape.type = ParticleShapeType::Point;
        s.emission.rateOverTime = 0;
        // Comes after the defaults above, so a test can override each of them.
        configure(s);
        object->SetActive(true);
        return system;
    }

    World world;
    ParticleService& service = world.AddService<ParticleService>();
};

// One row of the emission table. The last three fields have defaults, so rows that neither travel
// nor reach the cap can leave them out.
struct CountCase {
    const char* what;
    float rate;
    std::vector<ParticleBurst> bursts;
    bool looping;
    float duration;
    int frames;
    int expected;
    float movePerFrame = 0;
    float ratePerUnit = 0;
    int maxParticles = 1000;
};
void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.what;
}

class ParticleCounts : public ParticleTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ParticleCounts, FollowRatesAndBurstsOverTime) {
    const CountCase& c = GetParam();
    ParticleSystem* system = MakeSystem([&](ParticleSimulation& s) {
        s.emission.rateOverTime = c.rate;
        s.emission.rateOverDistance = c.ratePerUnit;
        s.emission.bursts = c.bursts;
        s.main.looping = c.looping;
        s.main.duration = c.duration;
        s.main.maxParticles = c.maxParticles;
    });
    for (int i = 0; i < c.frames; ++i) {
        // Moves before the frame runs, so that each frame has travel for the distance rate to
        // count.
        system->transform().Translate({c.movePerFrame, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(system->particleCount(), c.expected) << c.what;
}

// Worked rows: the non-looping cycle runs 3 s but emits only in the first, 10 * 1 = 10. The
// repeating burst fires 5 at 0.25, 0.5 and 0.75 s, 15 in all. The looped burst fires at 0, 1 and 2
// s within 2.5 s, 3 * 4 = 12. Travel is 16 * 0.5 = 8 units at 2 each, 16. The last row would emit
// 100 but is held at 20.
INSTANTIATE_TEST_SUITE_P(
    Table, ParticleCounts,
    ::testing::Values(CountCase{"ten a second for a second", 10, {}, true, 5, 16, 10},
                      CountCase{"a non-looping cycle stops emitting", 10, {}, false, 1, 48, 10},
                      CountCase{"a burst at the start", 0, {{0, 30}}, false, 1, 8, 30},
                      CountCase{
                          "a burst repeating within its cycle", 0, {{0.25f, 5, 3, 0.25f}}, false, 1, 16, 15},
                      CountCase{"a burst in every loop", 0, {{0, 4}}, true, 1, 40, 12},
                      CountCase{"two a unit of travel", 0, {}, true, 5, 16, 16, 0.5f, 2},
                      CountCase{"capped by the maximum", 100, {}, true, 5, 16, 20, 0, 0, 20}));

TEST_F(ParticleTest, ParticlesExpireAtTheEndOfTheirLifetime) {
    ParticleSystem* system = MakeSystem([](ParticleSimulation& s) {
        s.main.startLifetime = 0.5f;
        s.main.looping = false;
        s.main.duration = 0.25f;
        s.emission.bursts = {{0, 10}};
    });
    // Seven frames are 0.4375 s, just short of the 0.5 s lifetime; the eighth reaches it exactly.
    Frames(7);
    EXPECT_EQ(system->particleCount(), 10);
    // The emitting cycle ended at 0.25 s, but the system counts as playing while particles are
    // still alive.
    EXPECT_TRUE(system->isPlaying());
    Frames(1);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped()) << "the cycle is over and nothing is left";
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheEmitterAndWorldParticlesStayBehind) {
    auto burstOfOne = [](ParticleSpace space) {
        // The space is captured by value because the inner lambda is called after burstOfOne has
        // returned, when a reference to its parameter would dangle.
        return [space](ParticleSimulation& s) {
            s.main.simulationSpace = space;
            s.emission.bursts = {{0, 1}};
        };
    };
    ParticleSystem* local = MakeSystem(burstOfOne(ParticleSpace::Local));
    ParticleSystem* world_ = MakeSystem(burstOfOne(ParticleSpace::World));
    // Both particles must be born while the emitters are still at the origin, so the burst is
    // emitted before the move.
    Frames(1);
    for (ParticleSystem* system : {local, world_}) system->transform().SetPosition({5, 0, 0});
    Frames(1);
    auto placed = [](const ParticleSystem* s) {
        // The emitter's pose is passed along because a local particle's stored position means
        // nothing in the world without it.
        return s->simulation.WorldPosition(s->simulation.particles()[0], s->pose());
    };
    EXPECT_FLOAT_EQ(placed(local).x, 5);
    EXPECT_FLOAT_EQ(placed(world_).x, 0);
}

TEST_F(ParticleTest, TheAttractorReportsEachArrivalOnceAndMayRestartTheSystem) {
    std::vector<ParticleArrival> arrivals;
    Vec3 target{10, 0, 0};
    // Declared before the callbacks that capture it by reference. It is still null while configure
    // runs and is set by the time the first frame can report an arrival.
    ParticleSystem* system = nullptr;
    system = MakeSystem([&](ParticleSimulation& s) {
        s.main.looping = false;
        s.main.duration = 0.1f;
        s.main.startSpeed = 5;
        s.main.startLifetime = 0.1f;  // shorter than the flight: arrivals must not be lost to age
        s.shape.type = ParticleShapeType::Sphere;
        s.emission.bursts = {{0, 8}};
        s.attractor.enabled = true;
        s.attractor.delay = 0.25f;
        s.attractor.travelSeconds = 0.5f;
        s.attractor.onArrival = [&](const ParticleArrival& arrival) {
            arrivals.push_back(arrival);
            // The size is 8 only at the end of the first round, so the second round does not
            // restart the system and the total settles at 16.
            if (arrival.isLast && arrivals.size() == 8) system->Restart();
        };
    });
    auto frameMovingTarget = [&](int n) {
        for (int i = 0; i < n; ++i) {
            target.y += 0.25f;  // a counter sliding on screen
            // The target is written again before each frame, so particles already in flight have
            // to follow it.
            system->simulation.attractor.target = target;
            Frames(1);
        }
    };
    // Eleven frames are 0.6875 s, less than the 0.25 s delay plus 0.5 s of travel. The twelfth
    // reaches 0.75 s, and all eight land in it.
    frameMovingTarget(11);
    EXPECT_TRUE(arrivals.empty()) << "turning after 0.25 s, flying 0.5 s";
    frameMovingTarget(1);
    ASSERT_EQ(arrivals.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(arrivals[static_cast<size_t>(i)].index, i);
        EXPECT_EQ(arrivals[static_cast<size_t>(i)].isLast, i == 7);
        EXPECT_FLOAT_EQ(arrivals[static_cast<size_t>(i)].position.y, target.y) << "lands on the moved target";
    }
    EXPECT_TRUE(system->isPlaying()) << "restarted from inside the last arrival";
    // The restarted burst needs the same twelve frames again, which shows that the restart also
    // reset the clock.
    frameMovingTarget(12);
    ASSERT_EQ(arrivals.size(), 16u);
    EXPECT_EQ(arrivals.back().index, 7) << "counting starts again with the restart";
}

TEST_F(ParticleTest, BatchesAreBuiltOnlyWhileDrawingAndFaceTheCamera) {
    GameObject* eye = world.CreateGameObject("camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->transform().SetPosition({0, 10, -10});
    eye->transform().LookAt({0, 0, 0});
    MakeSystem([](ParticleSimulation& s) { s.emission.bursts = {{0, 5}}; });
    auto* line = world.CreateGameObject("beam")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});

    Graphics::SetDrawing(false);
    Frames(3);
    // The systems were simulated for three frames, but without drawing no geometry may be built
    // for them.
    EXPECT_EQ(service.batchesBuilt(), 0u);
    Graphics::SetDrawing(true);
    Frames(1);
    // One batch for the particle system and one for the line.
    EXPECT_EQ(service.batchesBuilt(), 2u);
    const std::vector<WorldBatch> batches = Graphics::TakeWorldBatches();
    ASSERT_EQ(batches.size(), 2u);
    const WorldBatch& particles = batches[0];
    // Five particles as quads: 5 * 4 = 20 vertices and 5 * 6 = 30 indices.
    ASSERT_EQ(particles.vertices.size(), 20u);
    EXPECT_EQ(particles.indices.size(), 30u);
    const Vec3 forward = eye->transform().forward();
    // Corner 1 lies beside corner 0 and corner 3 above it. When both edges are at right angles to
    // the view direction, the quad faces the camera.
    const Vec3 across = particles.vertices[1].position - particles.vertices[0].position;
    const Vec3 upward = particles.vertices[3].position - particles.vertices[0].position;
    EXPECT_NEAR(glm::dot(across, forward), 0, 1e-5);
    EXPECT_NEAR(glm::dot(upward, forward), 0, 1e-5);
    EXPECT_NEAR(glm::length(across), 1, 1e-5) << "start size 1";
}

// Each run builds its own world, so equal results can only come from equal seeds and not from
// shared state.
TEST(ParticleDeterminism, EffectsDrawOnlyFromTheDrawingRandomSource) {
    auto run = [](std::vector<Vec3>& positions, uint64_t& simulationDraw) {
        World world;
        world.AddService<ParticleService>();
        auto* system = world.CreateGameObject("sparks")->AddComponent<ParticleSystem>();
        system->simulation.shape.type = ParticleShapeType::Sphere;
        system->simulation.main.startSpeed = {1, 4};
        for (int i = 0; i < 20; ++i) world.Frame(kStep);
        for (const Particle& p : system->simulation.particles()) positions.push_back(p.position);
        // Takes the next number from the world's own source after the effect has run. If the
        // effect had drawn from it even once, this would no longer be the first number of the
        // seed.
        simulationDraw = world.random().Next();
    };
    std::vector<Vec3> first, second;
    uint64_t firstDraw = 0, secondDraw = 0;
    run(first, firstDraw);
    run(second, secondDraw);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second) << "one seed, one run";
    EXPECT_EQ(firstDraw, Random(1).Next()) << "the simulation's random source was not touched";
}

}  // namespace
