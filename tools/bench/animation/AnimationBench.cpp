// Frame time of a crowd: 100 characters of 15 jointed parts each, walking and idling with
// cross-fades between the two, and 20 looping particle systems of about 50 particles.
// The argument says whether a frame also builds the particle batches, as it does on screen.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/animation/AnimationService.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Builds a crowd and its sparkling effects in one World, then times World::Frame together with the
// Graphics::Clear that follows it. The part paths in kParts tie the pieces together: MakeCharacter
// creates objects along them and MakeClip writes curves to the same paths. The characters share a
// single controller, and its "moving" flag is what the timed loop flips to keep cross-fades
// running. Whether a frame also draws is a static switch in Graphics, set before the warm-up and
// put back to off at the end.
constexpr int kCharacters = 100;
constexpr int kSystems = 20;
constexpr int kParticlesEach = 50;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kWarmUpFrames = 90;
// 20 frames are a third of a second, while a 0.15 s cross-fade takes about 9 frames, so one
// group's fade is over before the next group is switched.
constexpr int kSwitchEveryFrames = 20;  // then a tenth of the crowd starts or stops walking

// The shared rig: 15 parts below the character's root.
const char* const kParts[] = {"Body",           "Body/Head",       "Body/Head/EarL", "Body/Head/EarR",
                              "Body/Head/EyeL", "Body/Head/EyeR",  "Body/ArmL",      "Body/ArmL/HandL",
                              "Body/ArmR",      "Body/ArmR/HandR", "Body/LegL",      "Body/LegL/FootL",
                              "Body/LegR",      "Body/LegR/FootR", "Body/Tail"};

// Makes a looping clip in which the parts swing about x, one way at a quarter of the length and
// the other way at three quarters. First and last keys are equal, so the loop closes without a
// jump.
AnimationClipPtr MakeClip(const char* name, float length, float swing, float bounce) {
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    int i = 0;
    for (const char* part : kParts) {
        // The sign alternates along kParts: with a swing of 30, Body (entry 0) is at +30 degrees
        // at the first quarter while Body/Head (entry 1) is at -30.
        const float side = (i++ % 2 == 0) ? 1.0f : -1.0f;
        clip->SetEuler(part, Vec3Curve({{0, {0, 0, 0}},
                                        {length * 0.25f, {swing * side, 0, 4}},
                                        {length * 0.75f, {-swing * side, 0, -4}},
                                        {length, {0, 0, 0}}},
                                       Interpolation::Smooth));
    }
    // The keys rest at y = 1, so the body stands one meter above the root and the bounce is added
    // to that.
    clip->SetPosition("Body",
                      Vec3Curve({{0, {0, 1, 0}}, {length * 0.5f, {0, 1 + bounce, 0}}, {length, {0, 1, 0}}},
                                Interpolation::Smooth));
    clip->SetScale("Body",
                   Vec3Curve({{0, Vec3(1)}, {length * 0.5f, {1.03f, 0.97f, 1.03f}}, {length, Vec3(1)}},
                             Interpolation::Smooth));
    // One event in each loop, at its middle: 0.3 s into the 0.6 s walk, 1 s into the 2 s idle.
    clip->AddEvent(length * 0.5f, "footstep");
    return clip;
}

// Two states joined by one flag: setting "moving" fades Idle into Move, clearing it fades back.
// The controller is built once and handed to each character, so the clips are shared too.
AnimatorControllerPtr MakeController() {
    auto controller = std::make_shared<AnimatorController>("Crowd");
    controller->AddBool("moving");
    AnimatorState& idle = controller->AddState("Idle", MakeClip("Idle", 2.0f, 3, 0.02f));
    AnimatorState& move = controller->AddState("Move", MakeClip("Move", 0.6f, 30, 0.2f));
    idle.AddTransition("Move").If("moving").Duration(0.15f);
    move.AddTransition("Idle").IfNot("moving").Duration(0.15f);
    return controller;
}

// Places the character on a grid ten wide with 2 m between neighbors: index 37 stands at x = 14, z
// = 6.
Animator* MakeCharacter(World& world, const AnimatorControllerPtr& controller, int index) {
    GameObject* root = world.CreateGameObject("Guest");
    const int row = index / 10;
    root->transform().SetPosition({static_cast<float>(index % 10) * 2, 0, static_cast<float>(row) * 2});
    // Find needs the parent to exist already, so kParts must list a parent before its children.
    // "Body/ArmL/HandL" is created as "HandL" under "Body/ArmL"; "Body" has no slash and goes
    // directly under the root.
    for (const char* path : kParts) {
        const std::string_view full(path);
        const size_t slash = full.rfind('/');
        Transform* parent = slash == std::string_view::npos ? &root->transform()
                                                            : root->transform().Find(full.substr(0, slash));
        world.CreateGameObject(std::string(full.substr(slash == std::string_view::npos ? 0 : slash + 1)),
                               parent);
    }
    // The animator sits on the root because the part paths start there.
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(controller);
    return animator;
}

void MakeEffect(World& world, int index) {
    GameObject* object = world.CreateGameObject("Sparkles");
    // The object stays inactive while it is set up, so that the system is switched on with
    // prewarm, rate and lifetime already in place.
    object->SetActive(false);
    object->transform().SetPosition({static_cast<float>(index) * 3, 0, -4});
    object->transform().SetEulerAngles({-90, 0, 0});
    auto* system = object->AddComponent<ParticleSystem>();
    ParticleSimulation& s = system->simulation;
    s.main.startLifetime = {0.8f, 1.2f};
    s.main.startSpeed = {1, 3};
    s.main.startSize = {0.1f, 0.3f};
    s.main.gravityModifier = 0.3f;
    s.main.maxParticles = kParticlesEach;
    s.main.prewarm = true;
    // 50 particles a second that live 1 s on average (0.8 to 1.2) keep about 50 alive;
    // maxParticles cuts off anything above that.
    s.emission.rateOverTime = kParticlesEach;
    s.shape.type = ParticleShapeType::Cone;
    s.colorOverLifetime.enabled = true;
    s.colorOverLifetime.color = Gradient{{0, Color::Hex(0xFFE08A)}, {1, Color::Hex(0xFF8A5C, 0)}};
    s.sizeOverLifetime.enabled = true;
    s.sizeOverLifetime.size = AnimationCurve({{0, 0.2f}, {0.3f, 1}, {1, 0}}, Interpolation::Smooth);
    system->renderer.shading = Shading::Additive;
    object->SetActive(true);
}

void CrowdFrame(benchmark::State& state) {
    const bool drawing = state.range(0) != 0;
    World world;
    world.AddService<AnimationService>();
    world.AddService<ParticleService>();
    GameObject* eye = world.CreateGameObject("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->transform().SetPosition({10, 14, -10});
    eye->transform().LookAt({10, 0, 8});

    const AnimatorControllerPtr controller = MakeController();
    std::vector<Animator*> crowd;
    crowd.reserve(kCharacters);
    for (int i = 0; i < kCharacters; ++i) crowd.push_back(MakeCharacter(world, controller, i));
    // The even half of the crowd starts out walking, so both clips are in use from the first
    // frame.
    for (int i = 0; i < kCharacters; i += 2) crowd[static_cast<size_t>(i)]->SetBool("moving", true);
    for (int i = 0; i < kSystems; ++i) MakeEffect(world, i);

    Graphics::SetDrawing(drawing);
    // 90 frames are 1.5 s, longer than the first cross-fades and than the longest particle life of
    // 1.2 s.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        world.Frame(kFrameSeconds);
        Graphics::Clear();
    }
    int frame = 0, turn = 0;
    for (auto _ : state) {
        if (++frame % kSwitchEveryFrames == 0) {
            for (int i = 0; i < kCharacters / 10; ++i) {
                // Takes ten characters, ten apart, and shifts the group by 7 each turn: 0, 10 to
                // 90, then 7, 17 to 97, then 14 to 94 and 4. As 7 and 10 have no common factor,
                // ten turns reach each character once, and the number walking stays between 40 and
                // 60.
                Animator* animator = crowd[static_cast<size_t>((turn * 7 + i * 10) % kCharacters)];
                animator->SetBool("moving", !animator->GetBool("moving"));
            }
            ++turn;
        }
        world.Frame(kFrameSeconds);
        Graphics::Clear();
    }
    // A single count after the last frame, not an average over the run.
    int live = 0;
    for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) live += system->particleCount();
    // The switch outlives this World, so it is turned off for whatever runs next.
    Graphics::SetDrawing(false);
    state.counters["characters"] = kCharacters;
    state.counters["particles"] = live;
}

BENCHMARK(CrowdFrame)->Arg(0)->Arg(1)->ArgName("drawing")->Unit(benchmark::kMicrosecond);

}  // namespace
