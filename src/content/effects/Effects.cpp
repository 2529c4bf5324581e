/*
 * Holds the table of particle effects and turns its rows into object trees. BuildEffect makes one
 * child per layer and Configure copies the layer's settings into that child's fresh
 * ParticleSystem. There are two ways in: AddEffect builds an effect straight under a parent, and
 * Register publishes the rows as blueprints that call the same BuildEffect. Both lean on the table
 * living unchanged for the whole program, because pointers and references to its rows are handed
 * out and kept.
 */
#include "content/effects/Effects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

namespace content {

namespace {

using engine::ParticleShapeType;
using engine::Shading;
using engine::Vec3;

// A function-local static, so the table is built on first use and its rows never move afterwards.
// The designated initialisers must follow the order of the fields in EffectLayer, and a field left
// out takes its default there: the puff of DustPuff names no texture and so gets the soft dot.
// When a looping layer is changed, its maxParticles must still cover the particles alive at once.
// SleepZs makes 1.2 a second plus a burst of 1 in each one-second cycle, and at a lifetime of up
// to 2.4 seconds that is about 5, under its cap of 8.
const std::vector<EffectRow>& Rows() {
    static const std::vector<EffectRow> rows{
        // A soft cloud kicked up by a footstep, a landing or a pop-in.
        {.id = "DustPuff",
         .layers = {{.name = "Puff",
                     .burst = 12,
                     .lifetime = {0.5f, 0.9f},
                     .speed = {1.0f, 2.2f},
                     .size = {0.7f, 1.1f},
                     .spin = {-60, 60},
                     .color = Paint::Snow,
                     .colorAlt = Paint::Cream,
                     .gravity = -0.04f,
                     .drag = 3,
                     .shape = ParticleShapeType::Hemisphere,
                     .radius = 0.3f,
                     .sizeOverLife = SizeOverLife::Grow}}},
        // Twinkling stars with a warm glow, for anything new or upgraded.
        {.id = "Sparkle",
         .playOnAwake = true,
         .layers = {{.name = "Stars",
                     .texture = EffectTexture::Star,
                     .shading = Shading::Additive,
                     .looping = true,
                     .rate = 9,
                     .lifetime = {0.7f, 1.1f},
                     .speed = {0.2f, 0.6f},
                     .size = {0.25f, 0.45f},
                     .spin = {-90, 90},
                     .color = Paint::Sunflower,
                     .colorAlt = Paint::Snow,
                     .gravity = -0.02f,
                     .radius = 0.7f,
                     .sizeOverLife = SizeOverLife::Pop},
                    {.name = "Glow",
                     .shading = Shading::Additive,
                     .looping = true,
                     .rate = 3,
                     .lifetime = {0.8f, 1.2f},
                     .speed = {0.05f, 0.2f},
                     .size = {0.8f, 1.2f},
                     .color = Paint::Sunflower,
                     .radius = 0.4f,
                     .sizeOverLife = SizeOverLife::Pop}}},
        // A celebration: three showers of paper in the palette's accents.
        {.id = "Confetti",
         .layers = {{.name = "Warm",
                     .texture = EffectTexture::Square,
                     .burst = 22,
                     .lifetime = {1.4f, 2.2f},
                     .speed = {5, 8},
                     .size = {0.12f, 0.2f},
                     .spin = {-360, 360},
                     .color = Paint::Coral,
                     .colorAlt = Paint::Sunflower,
                     .gravity = 0.55f,
                     .drag = 1.2f,
                     .shape = ParticleShapeType::Cone,
                     .radius = 0.3f,
                     .angle = 35,
                     .sizeOverLife = SizeOverLife::Steady},
                    {.name = "Cool",
                     .texture = EffectTexture::Square,
                     .burst = 22,
                     .lifetime = {1.4f, 2.2f},
                     .speed = {5, 8},
                     .size = {0.12f, 0.2f},
                     .spin = {-360, 360},
                     .color = Paint::Sky,
                     .colorAlt = Paint::Mint,
                     .gravity = 0.55f,
                     .drag = 1.2f,
                     .shape = ParticleShapeType::Cone,
                     .radius = 0.3f,
                     .angle = 35,
                     .sizeOverLife = SizeOverLife::Steady},
                    {.name = "Bright",
                     .texture = EffectTexture::Star,
                     .burst = 14,
                     .lifetime = {1.2f, 1.8f},
                     .speed = {4, 7},
                     .size = {0.18f, 0.28f},
                     .spin = {-180, 180},
                     .color = Paint::Violet,
                     .colorAlt = Paint::Blush,
                     .gravity = 0.5f,
                     .drag = 1.2f,
                     .shape = ParticleShapeType::Cone,
                     .radius = 0.3f,
                     .angle = 30,
                     .sizeOverLife = SizeOverLife::Steady}}},
        // Letters Z drifting up and sideways over a sleeper.
        {.id = "SleepZs",
         .playOnAwake = true,
         .layers = {{.name = "Zs",
                     .texture = EffectTexture::Z,
                     .looping = true,
                     .rate = 1.2f,
                     .burst = 1,
                     .lifetime = {2.0f, 2.4f},
                     .speed = {0.45f, 0.6f},
                     .size = {0.45f, 0.6f},
                     .tilt = {-12, 12},
                     .spin = {-15, 15},
                     .color = Paint::Snow,
                     .colorAlt = Paint::Sky,
                     .drift = {0.3f, 0, 0},
                     .shape = ParticleShapeType::Cone,
                     .radius = 0.05f,
                     .angle = 8,
                     .sizeOverLife = SizeOverLife::Grow,
                     .maxParticles = 8}}},
        // Hearts rising from a happy guest.
        {.id = "Hearts",
         .playOnAwake = true,
         .layers = {{.name = "Hearts",
                     .texture = EffectTexture::Heart,
                     .looping = true,
                     .rate = 4,
                     .burst = 2,
                     .lifetime = {1.0f, 1.4f},
                     .speed = {0.8f, 1.3f},
                     .size = {0.28f, 0.4f},
                     .tilt = {-12, 12},
                     .spin = {-20, 20},
                     .color = Paint::Coral,
                     .colorAlt = Paint::Blush,
                     .shape = ParticleShapeType::Cone,
                     .radius = 0.45f,
                     .angle = 30,
                     .sizeOverLife = SizeOverLife::Pop,
                     .maxParticles = 20}}},
        // The flame under a jet pack or a rocket ride, pointing down, with a little smoke.
        {.id = "JetFlame",
         .playOnAwake = true,
         .layers = {{.name = "Flame",
                     .shading = Shading::Additive,
                     .looping = true,
                     .rate = 70,
                     .lifetime = {0.18f, 0.3f},
                     .speed = {4, 6},
                     .size = {0.35f, 0.5f},
                     .color = Paint::Sunflower,
                     .colorAlt = Paint::Snow,
                     .fadeTo = Paint::Coral,
                     .shape = ParticleShapeType::Cone,
                     .radius = 0.08f,
                     .angle = 7,
                     .aim = {90, 0, 0},
                     .sizeOverLife = SizeOverLife::Shrink},
                    {.name = "Smoke",
                     .looping = true,
                     .rate = 12,
                     .lifetime = {0.5f, 0.8f},
                     .speed = {1.5f, 2.5f},
                     .size = {0.3f, 0.5f},
                     .color = Paint::Stone,
                     .colorAlt = Paint::Cream,
                     .drag = 2,
                     .shape = ParticleShapeType::Cone,
                     .radius = 0.1f,
                     .angle = 15,
                     .aim = {90, 0, 0},
                     .sizeOverLife = SizeOverLife::Grow}}},
        // Sparks flying out of a blow.
        {.id = "HitBurst",
         .layers = {{.name = "Sparks",
                     .texture = EffectTexture::Spark,
                     .shading = Shading::Additive,
                     .burst = 14,
                     .lifetime = {0.2f, 0.35f},
                     .speed = {4, 7},
                     .size = {0.18f, 0.3f},
                     .color = Paint::Snow,
                     .colorAlt = Paint::Sunflower,
                     .drag = 2,
                     .radius = 0.05f,
                     .stretched = true},
                    {.name = "Flash",
                     .texture = EffectTexture::Star,
                     .shading = Shading::Additive,
                     .burst = 1,
                     .lifetime = 0.2f,
                     .speed = 0,
                     .size = 0.9f,
                     .color = Paint::Sunflower,
                     .shape = ParticleShapeType::Point,
                     .sizeOverLife = SizeOverLife::Pop}}},
        // Bills bursting up where money is paid, with a glint.
        {.id = "CashPop",
         .layers = {{.name = "Bills",
                     .texture = EffectTexture::Bill,
                     .burst = 10,
                     .lifetime = {0.8f, 1.1f},
                     .speed = {4, 6},
                     .size = {0.35f, 0.45f},
                     .spin = {-240, 240},
                     .color = Paint::Cash,
                     .gravity = 1,
                     .shape = ParticleShapeType::Cone,
                     .radius = 0.15f,
                     .angle = 25,
                     .sizeOverLife = SizeOverLife::Steady},
                    {.name = "Glints",
                     .texture = EffectTexture::Star,
                     .shading = Shading::Additive,
                     .burst = 6,
                     .lifetime = {0.4f, 0.6f},
                     .speed = {1, 2},
                     .size = {0.2f, 0.35f},
                     .color = Paint::Snow,
                     .colorAlt = Paint::Cash,
                     .radius = 0.3f,
                     .sizeOverLife = SizeOverLife::Pop}}},
    };
    return rows;
}

// Curves run over a life scaled to 0..1 and give a factor on the size drawn at birth. With Grow, a
// particle born at size 1 starts at 0.6 and ends at 1.3.
engine::AnimationCurve SizeCurve(SizeOverLife kind) {
    switch (kind) {
        case SizeOverLife::Steady:
            return engine::AnimationCurve::Constant(1);
        case SizeOverLife::Shrink:
            return engine::AnimationCurve{{0, 1}, {1, 0.1f}};
        case SizeOverLife::Grow:
            return engine::AnimationCurve{{0, 0.6f}, {1, 1.3f}};
        case SizeOverLife::Pop:
            // Swells from nothing to slightly over full size, settles at 1 and shrinks away to
            // nothing, so the particle neither appears nor vanishes abruptly.
            return engine::AnimationCurve{{{0, 0}, {0.2f, 1.1f}, {0.45f, 1}, {1, 0}},
                                          engine::Interpolation::Smooth};
    }
    // Reached only by a value outside the enum, which is then treated as Steady.
    return engine::AnimationCurve::Constant(1);
}

// Expects a newly added system. The burst is appended, and the optional modules are switched on
// but never off, so a second call on the same system would double the burst and keep modules that
// the new layer does without.
void Configure(engine::ParticleSystem& system, const EffectLayer& layer, bool playOnAwake) {
    engine::ParticleSimulation& s = system.simulation;
    s.main.duration = layer.duration;
    s.main.looping = layer.looping;
    s.main.startLifetime = layer.lifetime;
    s.main.startSpeed = layer.speed;
    s.main.startSize = layer.size;
    s.main.startRotation = layer.tilt;
    // Two equal paints, as when a row leaves both at their default, give the particles one colour
    // without variation.
    s.main.startColor = {Palette::Color(layer.color), Palette::Color(layer.colorAlt)};
    s.main.gravityModifier = layer.gravity;
    // Particles already born stay where they are when the emitter moves, so a flame trails behind
    // its rider instead of being dragged along.
    s.main.simulationSpace = engine::ParticleSpace::World;
    s.main.maxParticles = layer.maxParticles;
    s.main.playOnAwake = playOnAwake;
    s.emission.rateOverTime = layer.rate;
    // A burst of 0 adds no entry, leaving such a layer to its rate alone.
    if (layer.burst > 0) s.emission.bursts.push_back({.time = 0, .count = static_cast<float>(layer.burst)});
    s.shape.type = layer.shape;
    s.shape.radius = layer.radius;
    s.shape.angle = layer.angle;
    s.shape.rotation = layer.aim;
    s.sizeOverLifetime.enabled = true;
    s.sizeOverLifetime.size = SizeCurve(layer.sizeOverLife);
    s.colorOverLifetime.enabled = true;
    const engine::Color end = Palette::Color(layer.fadeTo);
    // This gradient multiplies the start colour, so it opens at plain white, which changes
    // nothing. At 0.65 of the life it has gone 60% of the way to fadeTo: a channel that ends at
    // 0.5 stands at 0.7 there. The last key has alpha 0, so particles fade out instead of popping
    // off, whatever fadeTo is.
    s.colorOverLifetime.color = engine::Gradient{{0, engine::Color{1, 1, 1, 1}},
                                                 {0.65f, Lerp(engine::Color{1, 1, 1, 1}, end, 0.6f)},
                                                 {1, end.WithAlpha(0)}};
    // Both ends are tested because a range may have 0 at one end and still turn. The default spin
    // of 0 leaves the module off.
    if (layer.spin.max != 0 || layer.spin.min != 0) {
        s.rotationOverLifetime.enabled = true;
        s.rotationOverLifetime.angularVelocity = layer.spin;
    }
    if (layer.drag > 0) {
        s.limitVelocity.enabled = true;
        // The module is wanted for its drag alone. 1000 lies far above the speeds in the table,
        // which start at 8 or less, so the limit itself does not come into play.
        s.limitVelocity.limit = 1000;
        s.limitVelocity.drag = layer.drag;
    }
    if (layer.drift != Vec3(0)) {
        s.velocityOverLifetime.enabled = true;
        // World space keeps the drift in one direction however the parent is turned: the letters
        // of SleepZs slide along the world's x whichever way the bed faces.
        s.velocityOverLifetime.space = engine::ParticleSpace::World;
        s.velocityOverLifetime.linear = engine::Vec3Curve::Constant(layer.drift);
    }
    // The first layer to use a shape has its texture painted here; later ones share it. Square
    // gives null, which leaves the particles as plain quads.
    system.renderer.texture = EffectTextures::Get(layer.texture);
    system.renderer.shading = layer.shading;
    if (layer.stretched) {
        system.renderer.renderMode = engine::ParticleRenderMode::StretchedBillboard;
        // These two scales are fixed for all stretched layers; a row can choose stretching but not
        // its amount.
        system.renderer.lengthScale = 1.5f;
        system.renderer.velocityScale = 0.06f;
    }
}

}  // namespace

// The span looks into the static table, so it stays valid and the caller owns nothing.
std::span<const EffectRow> Effects::All() {
    return Rows();
}

// Compares ids exactly, case included, and takes the first match, so a duplicate id further down
// the table would never be found. The pointer stays valid for the program's life.
const EffectRow* Effects::Find(std::string_view id) {
    for (const EffectRow& row : Rows()) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

void Effects::Register() {
    for (const EffectRow& row : Rows()) {
        // The callback keeps a reference to the row and runs long after this loop has ended. That
        // holds because `row` refers into the static table; looping over copies would leave it
        // dangling. The path carries the prefix while the name does not: "Effects/CashPop" builds
        // an object called "CashPop".
        engine::BlueprintLibrary::Register(
            "Effects/" + row.id, {row.id, [&row](engine::GameObject& root) { BuildEffect(root, row); }});
    }
}

// Adds to whatever `root` already holds, so calling it twice doubles the layers. It leaves the
// root's active state alone; a caller that wants nothing to play during the build has to switch
// the root off first, as AddEffect does.
void BuildEffect(engine::GameObject& root, const EffectRow& row) {
    for (const EffectLayer& layer : row.layers) {
        // Needs a current world, as the pointer is used unchecked. The layer's name becomes the
        // child's name, so renaming a layer also changes what a lookup by name would find.
        engine::GameObject* child = engine::World::Current()->CreateGameObject(layer.name, &root.transform());
        Configure(*child->AddComponent<engine::ParticleSystem>(), layer, row.playOnAwake);
    }
}

// Works in a fixed order: create the root, place it, switch it off, fill it, switch it on. The
// table is asked before the blueprints, so a row wins over a blueprint registered under the same
// id. If neither knows the id, the root stays without children but is still placed, activated and
// returned, which is why the result can be a reference.
engine::GameObject& AddEffect(engine::GameObject& parent, std::string_view id, const Placement& at) {
    engine::GameObject* root =
        engine::World::Current()->CreateGameObject(std::string(id), &parent.transform());
    // Position, angles and scale are relative to the parent, so the effect follows when the parent
    // moves.
    root->transform().SetLocalPosition(at.position);
    root->transform().SetLocalEulerAngles(at.rotation);
    root->transform().SetLocalScale(at.scale);
    // Configured while inactive, so that nothing plays with the settings half made.
    root->SetActive(false);
    // Effects kept with their own scenery (the zombies') are known only as blueprints.
    if (const EffectRow* row = Effects::Find(id))
        BuildEffect(*root, *row);
    else if (const engine::Blueprint* blueprint =
                 engine::BlueprintLibrary::Find("Effects/" + std::string(id)))
        blueprint->build(*root);
    // Comes after the last layer is configured, so layers marked playOnAwake start together with
    // their full settings.
    root->SetActive(true);
    return *root;
}

}  // namespace content
