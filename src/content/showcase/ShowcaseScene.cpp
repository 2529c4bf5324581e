/*
 * Builds a playable garden entirely in code: ground, walls, trees, a fountain, a trigger pad, a
 * jointed doll, four wandering helpers, a player and a screen with a dialog. Small helpers make
 * one mesh object, panel or label each, and the larger builders put these together and attach the
 * drivers that run them afterwards. The figures share one material and one animator controller,
 * whose tracks and states are found by name, so part names and state names must agree across the
 * builders and drivers. BuildShowcase sets the order: the scenery with its navigation sources
 * first, then the player, whose stick comes from the screen, then the camera and the navigation
 * baker.
 */
#include "content/showcase/ShowcaseScene.h"

#include "content/cast/PlayerTemplate.h"
#include "content/scenes/NavBaker.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Outline.h"
#include "content/models/Pieces.h"
#include "content/showcase/ShowcaseDrivers.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeSprites.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VariableJoystick.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// This is the side of the square offered to navigation, reaching 15 metres from the centre on each
// axis. The lawn and its collider are three times as wide, 90 metres.
constexpr float kGarden = 30;  // metres across

// The pointer is not checked, so a world must be current whenever a builder here runs.
engine::World& World() {
    return *engine::World::Current();
}

// The material is made on first use and shared from then on. Colours come from the Paint given to
// the mesh builder, so one material serves differently coloured meshes, and a change to it would
// show on each of them.
engine::MaterialPtr Painted() {
    static engine::MaterialPtr material = [] {
        auto made = std::make_shared<engine::Material>();
        made->name = "Painted";
        return made;
    }();
    return material;
}

// The position is local to the parent. Pass isStatic only for scenery that stays put; limbs and
// the pad's star are animated or tweened and keep the default.
GameObject* Model(const std::string& name, engine::MeshPtr mesh, engine::Transform* parent,
                  Vec3 position = Vec3(0), bool isStatic = false) {
    GameObject* object = World().CreateGameObject(name, parent);
    object->transform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<engine::MeshRenderer>(mesh, Painted());
    renderer->isStatic = isStatic;
    return object;
}

// ---------------------------------------------------------------- a figure

struct FigureLook {
    // The body paint also covers the head, arms and legs, while the feet stay Cocoa whatever the
    // look.
    Paint body, belly, ears;
    float scale = 1;
};

// The origin is the hip and the mesh hangs below it, so rotating the object swings the leg from
// its top. The sole ends at -0.56, and with the hip at 0.6 it clears the rig's origin by 0.04.
engine::MeshPtr LegMesh(Paint paint) {
    MeshBuilder b("leg");
    b.Add(Capsule{.radius = 0.13f, .height = 0.5f}, paint, {.position = {0, -0.25f, 0}});
    b.Add(RoundedBox{.size = {0.26f, 0.12f, 0.34f}, .radius = 0.05f}, Paint::Cocoa,
          {.position = {0, -0.5f, 0.05f}});
    return b.Build();
}

// Like the leg, the arm hangs below its origin, which acts as the shoulder the clips rotate about.
engine::MeshPtr ArmMesh(Paint paint) {
    MeshBuilder b("arm");
    b.Add(Capsule{.radius = 0.1f, .height = 0.46f}, paint, {.position = {0, -0.2f, 0}});
    return b.Build();
}

// The origin is at the bottom of the body, so the idle clip's squash keeps the base in place. The
// face is on the +Z side, which makes +Z the figure's front.
engine::MeshPtr BodyMesh(const FigureLook& look) {
    MeshBuilder b("figure");
    // Half of the figure is head, as in the rest of the cast.
    b.Add(Lathe{.profile = {{0, 0}, {0.36f, 0.04f}, {0.42f, 0.35f}, {0.3f, 0.7f}, {0, 0.74f}}}, look.body);
    b.Add(Sphere{.radius = 0.28f}, look.belly, {.position = {0, 0.3f, 0.2f}, .scale = {1, 1.1f, 0.5f}});
    // Until Pop, positions are measured from the centre of the head. The eyes at 0.08 therefore
    // sit at 1.28 in the mesh. The head reaches down to 0.7 and overlaps the body's top at 0.74,
    // leaving no gap at the neck.
    b.Push({.position = {0, 1.2f, 0}});
    b.Add(Sphere{.radius = 0.5f, .segments = 16, .rings = 10}, look.body);
    b.Add(Sphere{.radius = 0.12f}, Paint::Snow, {.position = {-0.18f, 0.08f, 0.42f}});
    b.Add(Sphere{.radius = 0.12f}, Paint::Snow, {.position = {0.18f, 0.08f, 0.42f}});
    // The pupils reach 0.59 forward and the whites 0.54, so the pupils stand out instead of being
    // buried.
    b.Add(Sphere{.radius = 0.06f}, Paint::Ink, {.position = {-0.18f, 0.08f, 0.53f}});
    b.Add(Sphere{.radius = 0.06f}, Paint::Ink, {.position = {0.18f, 0.08f, 0.53f}});
    b.Add(Sphere{.radius = 0.08f}, Paint::Blush,
          {.position = {-0.3f, -0.1f, 0.38f}, .scale = {1, 0.6f, 0.5f}});
    b.Add(Sphere{.radius = 0.08f}, Paint::Blush,
          {.position = {0.3f, -0.1f, 0.38f}, .scale = {1, 0.6f, 0.5f}});
    b.Add(Extrusion{.outline = Outline::Teardrop({0.24f, 0.42f}), .depth = 0.08f}, look.ears,
          {.position = {-0.3f, 0.45f, 0}, .rotation = {0, 0, 25}});
    b.Add(Extrusion{.outline = Outline::Teardrop({0.24f, 0.42f}), .depth = 0.08f}, look.ears,
          {.position = {0.3f, 0.45f, 0}, .rotation = {0, 0, -25}});
    b.Pop();
    return b.Build();
}

// The controller is built once and shared by the figures. Its tracks name the parts that
// BuildFigure creates under the rig, and the drivers ask for the states "Idle" and "Move";
// renaming any of these on one side breaks the link. The clips loop, so each track ends on the
// value it starts with to avoid a jump.
engine::AnimatorControllerPtr FigureController() {
    static engine::AnimatorControllerPtr controller = [] {
        auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.6f, true);
        // The body widens by three percent as it sinks by three, which reads as breathing.
        idle->SetScale("Body", {{0, Vec3(1)}, {0.8f, Vec3(1.03f, 0.97f, 1.03f)}, {1.6f, Vec3(1)}});
        idle->SetEuler("ArmL", {{0, Vec3(0, 0, 8)}, {0.8f, Vec3(0, 0, 12)}, {1.6f, Vec3(0, 0, 8)}});
        idle->SetEuler("ArmR", {{0, Vec3(0, 0, -8)}, {0.8f, Vec3(0, 0, -12)}, {1.6f, Vec3(0, 0, -8)}});
        // The body keys are full local positions, not offsets. Their low point of 0.55 has to
        // match the height BuildFigure gives the body, or the figure would jump when it starts to
        // walk.
        auto move = std::make_shared<engine::AnimationClip>("Move", 0.5f, true);
        // The walk bounces twice a cycle and swings arms against legs.
        move->SetPosition("Body", {{0, Vec3(0, 0.55f, 0)},
                                   {0.125f, Vec3(0, 0.65f, 0)},
                                   {0.25f, Vec3(0, 0.55f, 0)},
                                   {0.375f, Vec3(0, 0.65f, 0)},
                                   {0.5f, Vec3(0, 0.55f, 0)}});
        move->SetEuler("LegL", {{0, Vec3(30, 0, 0)}, {0.25f, Vec3(-30, 0, 0)}, {0.5f, Vec3(30, 0, 0)}});
        move->SetEuler("LegR", {{0, Vec3(-30, 0, 0)}, {0.25f, Vec3(30, 0, 0)}, {0.5f, Vec3(-30, 0, 0)}});
        // A key sets three angles at once, so the 8 degree outward tilt from the idle pose is
        // repeated here; with 0 the arms would snap in against the body.
        move->SetEuler("ArmL", {{0, Vec3(-35, 0, 8)}, {0.25f, Vec3(35, 0, 8)}, {0.5f, Vec3(-35, 0, 8)}});
        move->SetEuler("ArmR", {{0, Vec3(35, 0, -8)}, {0.25f, Vec3(-35, 0, -8)}, {0.5f, Vec3(35, 0, -8)}});
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddState("Idle", idle);
        made->AddState("Move", move);
        return made;
    }();
    return controller;
}

// A figure of jointed parts under `root`: body with head, two arms and two legs, animated.
void BuildFigure(GameObject& root, const FigureLook& look) {
    // The look's scale goes on this child and not on the root, so a collider or agent on the root
    // keeps its own size. The animator sits here too, which is why the drivers search the children
    // for it.
    GameObject* rig = World().CreateGameObject("Rig", &root.transform());
    rig->transform().SetLocalScale(Vec3(look.scale));
    // Legs and arms hang from the rig and not from the body, so the body's bounce and squash do
    // not move or stretch them.
    Model("LegL", LegMesh(look.body), &rig->transform(), {-0.18f, 0.6f, 0});
    Model("LegR", LegMesh(look.body), &rig->transform(), {0.18f, 0.6f, 0});
    GameObject* body = Model("Body", BodyMesh(look), &rig->transform(), {0, 0.55f, 0});
    Model("ArmL", ArmMesh(look.body), &rig->transform(), {-0.42f, 1.15f, 0});
    Model("ArmR", ArmMesh(look.body), &rig->transform(), {0.42f, 1.15f, 0});
    (void)body;
    auto* animator = rig->AddComponent<engine::Animator>();
    // The controller must be set before Play, since the state name is looked up in it.
    animator->SetController(FigureController());
    animator->Play("Idle");
}

// ---------------------------------------------------------------- the garden

void BuildGround(engine::Scene& scene) {
    // The ground is two static meshes for show, with one collider and one navigation box on their
    // parent. The lawn is 0.4 thick and centred at -0.2, so its top lies at height 0.
    GameObject* ground = World().CreateGameObject("Ground", nullptr, &scene);
    MeshBuilder lawn("lawn");
    lawn.Add(RoundedBox{.size = {kGarden * 3, 0.4f, kGarden * 3}, .radius = 0.1f}, Paint::Lawn,
             {.position = {0, -0.2f, 0}});
    Model("Lawn", lawn.Build(), &ground->transform(), Vec3(0), true);
    MeshBuilder paving("paving");
    // This lays 13 by 13 tiles on a 2 metre grid; each is 1.9 wide, which leaves a 0.1 joint. The
    // colour test compares with 0 because a negative odd sum leaves -1 in C++: -6 and -5 give -11,
    // remainder -1, so Stone.
    for (int x = -6; x <= 6; ++x)
        for (int z = -6; z <= 6; ++z)
            paving.Add(RoundedBox{.size = {1.9f, 0.1f, 1.9f}, .radius = 0.05f, .segments = 1},
                       (x + z) % 2 == 0 ? Paint::Sand : Paint::Stone,
                       {.position = {x * 2.0f, 0.02f, z * 2.0f}});
    Model("Paving", paving.Build(), &ground->transform(), Vec3(0), true);
    // The box is 1 thick and centred at -0.5, so things stand at height 0. The paving, whose top
    // is at 0.07, has no collider of its own.
    ground->AddComponent<engine::BoxCollider>()->SetSize({kGarden * 3, 1, kGarden * 3});
    ground->GetComponent<engine::BoxCollider>()->SetCenter({0, -0.5f, 0});
    ground->AddComponent<engine::NavMeshSource>()->SetBox({0, -0.5f, 0}, {kGarden, 1, kGarden});
}

// The centre is the middle of the wall in world space, so its height must be half the wall's for
// it to stand on the ground: 0.7 for a wall of 1.4.
void Wall(engine::Scene& scene, Vec3 center, Vec3 size) {
    GameObject* wall = World().CreateGameObject("Wall", nullptr, &scene);
    wall->transform().SetPosition(center);
    MeshBuilder b("wall");
    b.Add(RoundedBox{.size = size, .radius = 0.12f}, Paint::Cream, {.position = {0, 0, 0}});
    // The cap overhangs by 0.05 on each side and rises 0.08 above the collider, which keeps the
    // plain wall size.
    b.Add(RoundedBox{.size = {size.x + 0.1f, 0.16f, size.z + 0.1f}, .radius = 0.06f}, Paint::Honey,
          {.position = {0, size.y / 2, 0}});
    Model("Mesh", b.Build(), &wall->transform(), Vec3(0), true);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* source = wall->AddComponent<engine::NavMeshSource>();
    // The wall's box is marked as not walkable, so the bake keeps agents out and they path round
    // it.
    source->SetKind(engine::NavMeshSource::Kind::NotWalkable);
    source->SetBox(Vec3(0), size);
}

// The point given is the foot of the trunk. Sizes and offsets are both multiplied by the scale, so
// proportions hold. At scale 1 the crown starts at 0.9 and the trunk ends at 1.2, so they overlap.
// No collider or navigation source is added.
void Tree(engine::Scene& scene, Vec3 at, float scale) {
    GameObject* tree = World().CreateGameObject("Tree", nullptr, &scene);
    tree->transform().SetPosition(at);
    MeshBuilder b("tree");
    b.Add(Cylinder{.radius = 0.18f * scale, .height = 1.2f * scale}, Paint::Cocoa,
          {.position = {0, 0.6f * scale, 0}});
    b.Add(IcoSphere{.radius = 1.0f * scale, .subdivisions = 1}, Paint::Leaf,
          {.position = {0, 1.9f * scale, 0}});
    b.Add(IcoSphere{.radius = 0.6f * scale, .subdivisions = 1}, Paint::LeafDark,
          {.position = {0.5f * scale, 1.5f * scale, 0.3f * scale}});
    Model("Mesh", b.Build(), &tree->transform(), Vec3(0), true);
}

// One set-up serves two uses. A looping system gives a steady, narrow jet and starts at once. The
// other kind has no rate, just 40 particles at time 0 in a wide cone, and is left unplayed for its
// owner to start.
engine::ParticleSystem* Sparkles(GameObject& at, bool looping) {
    auto* sparkle = at.AddComponent<engine::ParticleSystem>();
    auto& sim = sparkle->simulation;
    sim.main.looping = looping;
    sim.main.duration = 1;
    sim.main.startLifetime = {0.8f, 1.4f};
    sim.main.startSpeed = {2.5f, 4.0f};
    sim.main.startSize = {0.15f, 0.3f};
    sim.main.gravityModifier = 0.4f;
    // Particles already out stay where they are in the world if the emitter moves.
    sim.main.simulationSpace = engine::ParticleSpace::World;
    sim.main.startColor = {engine::Color::Hex(0xFFE27A), engine::Color::Hex(0x9FE8FF)};
    sim.emission.rateOverTime = looping ? 30 : 0;
    if (!looping) sim.emission.bursts.push_back({0, 40});
    sim.shape.type = engine::ParticleShapeType::Cone;
    sim.shape.angle = looping ? 12 : 60;
    sim.shape.radius = 0.2f;
    sparkle->renderer.texture = ThemeSprites::SoftDot();
    sparkle->renderer.shading = engine::Shading::Additive;
    if (looping) sparkle->Play();
    return sparkle;
}

void BuildFountain(engine::Scene& scene) {
    GameObject* fountain = World().CreateGameObject("Fountain", nullptr, &scene);
    fountain->transform().SetPosition({7, 0, 6});
    MeshBuilder b("fountain");
    b.Add(Torus{.radius = 1.3f, .tubeRadius = 0.3f}, Paint::Stone, {.position = {0, 0.3f, 0}});
    b.Add(Cylinder{.radius = 1.2f, .height = 0.1f}, Paint::Sky, {.position = {0, 0.35f, 0}});
    b.Add(Cylinder{.radius = 0.2f, .height = 1.2f}, Paint::Stone, {.position = {0, 0.6f, 0}});
    Model("Mesh", b.Build(), &fountain->transform(), Vec3(0), true);
    fountain->AddComponent<engine::CapsuleCollider>();
    GameObject* spout = World().CreateGameObject("Spout", &fountain->transform());
    spout->transform().SetLocalPosition({0, 1.2f, 0});
    // The pitch of -90 turns the emitter's forward axis upwards, so the cone sprays up from the
    // top of the 1.2 high pipe.
    spout->transform().SetLocalEulerAngles({-90, 0, 0});
    Sparkles(*spout, true);
}

void BuildPad(engine::Scene& scene) {
    GameObject* pad = World().CreateGameObject("Pad", nullptr, &scene);
    pad->transform().SetPosition({-6, 0.06f, 5});
    MeshBuilder tile("pad");
    Add(tile,
        FloorTile{.size = {2.4f, 2.4f},
                  .pattern = FloorPattern::Framed,
                  .first = Paint::Sky,
                  .second = Paint::Snow},
        {.position = {0, 0.05f, 0}});
    Model("Tile", tile.Build(), &pad->transform());
    MeshBuilder star("star");
    // The star's outline is drawn upright, so a quarter turn about X lays it flat on the tile.
    star.Add(Extrusion{.outline = Outline::Star(5, 0.45f, 0.2f), .depth = 0.12f}, Paint::Sunflower,
             {.rotation = {90, 0, 0}});
    GameObject* marker = Model("Star", star.Build(), &pad->transform(), {0, 0.2f, 0});
    auto* trigger = pad->AddComponent<engine::BoxCollider>();
    // The trigger is 0.2 narrower than the tile, so a walker has to be slightly over the edge to
    // set it off. Its centre at 0.5 makes the 1 high box stand on the pad instead of sinking
    // halfway in.
    trigger->SetSize({2.2f, 1, 2.2f});
    trigger->SetCenter({0, 0.5f, 0});
    trigger->SetIsTrigger(true);
    auto* driver = pad->AddComponent<ShowcasePad>();
    GameObject* burst = World().CreateGameObject("Burst", &pad->transform());
    burst->transform().SetLocalEulerAngles({-90, 0, 0});
    // This burst stays idle until ShowcasePad restarts it when something enters the trigger.
    driver->burst = Sparkles(*burst, false);
    // Just the star is handed over, so the bounce leaves the tile and the trigger at their own
    // size.
    driver->marker = marker;
}

// The pieces are separate objects at the top of the scene, not children of the doll, because each
// rigidbody moves in world space and joints hold them together. The doll object itself carries
// only the dropper.
void BuildDoll(engine::Scene& scene) {
    GameObject* doll = World().CreateGameObject("Doll", nullptr, &scene);
    const Vec3 top{4, 7, -4};
    struct Part {
        const char* name;
        Vec3 offset, size;
        Paint paint;
        int parent;  // index of the part it hangs from, -1 for none
    };
    // A part must come after the one it hangs from, since the loop reads the parent's body from
    // those already made. Offsets are measured from the hips.
    const Part parts[] = {
        {"Hips", {0, 0, 0}, {0.6f, 0.4f, 0.35f}, Paint::Coral, -1},
        {"Chest", {0, 0.6f, 0}, {0.7f, 0.6f, 0.4f}, Paint::Coral, 0},
        {"Head", {0, 1.3f, 0}, {0.6f, 0.6f, 0.6f}, Paint::Peach, 1},
        {"ArmL", {-0.6f, 0.7f, 0}, {0.5f, 0.2f, 0.2f}, Paint::Peach, 1},
        {"ArmR", {0.6f, 0.7f, 0}, {0.5f, 0.2f, 0.2f}, Paint::Peach, 1},
        {"LegL", {-0.18f, -0.55f, 0}, {0.22f, 0.6f, 0.22f}, Paint::Violet, 0},
        {"LegR", {0.18f, -0.55f, 0}, {0.22f, 0.6f, 0.22f}, Paint::Violet, 0},
    };
    auto* dropper = doll->AddComponent<ShowcaseDollDropper>();
    std::vector<engine::Rigidbody*> bodies;
    for (const Part& part : parts) {
        GameObject* piece = World().CreateGameObject(part.name, nullptr, &scene);
        piece->transform().SetPosition(top + part.offset);
        MeshBuilder b(part.name);
        b.Add(RoundedBox{.size = part.size, .radius = 0.08f}, part.paint);
        piece->AddComponent<engine::MeshRenderer>(b.Build(), Painted());
        piece->AddComponent<engine::BoxCollider>()->SetSize(part.size);
        auto* body = piece->AddComponent<engine::Rigidbody>();
        body->SetMass(1);
        if (part.parent >= 0) {
            auto* joint = piece->AddComponent<engine::CharacterJoint>();
            joint->SetConnectedBody(bodies[part.parent]);
            // The anchor lies halfway to the parent, in the piece's own space. For the head, (0.6
            // - 1.3) * 0.5 is -0.35, the middle of the gap between the head's bottom at 1.0 and
            // the chest's top at 0.9. This works because the pieces start unrotated and unscaled.
            joint->SetAnchor((parts[part.parent].offset - part.offset) * 0.5f);
            joint->SetLimits(20, 40, 40);
        }
        bodies.push_back(body);
        // The dropper's Start records positions from this list, so it has to be full by then. The
        // order also sets the tilt each piece gets when dropped again.
        dropper->parts.emplace_back(piece);
    }
}

void BuildHelpers(engine::Scene& scene) {
    const FigureLook looks[] = {{Paint::Sky, Paint::Snow, Paint::SkyDark, 0.8f},
                                {Paint::Blush, Paint::Snow, Paint::Coral, 0.8f},
                                {Paint::Mint, Paint::Snow, Paint::Leaf, 0.8f},
                                {Paint::Sunflower, Paint::Snow, Paint::Honey, 0.8f}};
    // The corners lie well inside the walkable square, which ends at 15.
    const std::vector<Vec3> loop{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    for (int i = 0; i < 4; ++i) {
        GameObject* helper = World().CreateGameObject("Helper", nullptr, &scene);
        helper->transform().SetPosition(loop[i]);
        BuildFigure(*helper, looks[i]);
        auto* agent = helper->AddComponent<engine::NavMeshAgent>();
        agent->speed = 3;
        auto* wanderer = helper->AddComponent<ShowcaseWanderer>();
        // Each helper starts on its own corner and heads for the next, coming home last. Helper 3
        // gets corners 0, 1, 2 and 3. Starting the list at its own corner would give it a first
        // goal it already stands on.
        for (int k = 0; k < 4; ++k) wanderer->waypoints.push_back(loop[(i + k + 1) % 4]);
    }
}

// ---------------------------------------------------------------- screen

engine::Image* Panel(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                     Vec2 size, engine::Color color) {
    // The anchor is a fraction of the parent with y upwards, so {0, 1} is the top left and an
    // offset of {40, -40} steps inwards from it. The sliced sprite keeps its corners in shape at
    // any panel size.
    GameObject* object = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*object).Place(anchor, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = ThemeSprites::Panel();
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    return image;
}

// White text with a dark outline suits the coloured panels; a caller on a pale panel changes both
// on the returned label.
engine::Text* Label(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& text, int fontSize) {
    GameObject* object = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*object).Place(anchor, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::Hex(0xFFFFFF);
    label->outline = true;
    label->outlineColor = engine::Color::Hex(0x4A3A6B);
    return label;
}

// The object has to be active again before it can be seen growing, and the scale is put back to
// 0.2 so the tween has somewhere to start. The wait counts real seconds, and the tween is likewise
// set to run independently of game time.
engine::Routine ShowDialogAgain(engine::Component& owner, GameObject* dialog) {
    co_await engine::RealSeconds(4);
    dialog->SetActive(true);
    dialog->transform().SetLocalScale(Vec3(0.2f));
    engine::Tweens::Scale(dialog->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

// Runs the dialog's cycle of growing in, closing on request and returning. After a press it
// shrinks for 0.25 seconds, stays away for 4 and grows back in 0.35, so it is fully open again
// after about 4.6 seconds.
class DialogDriver : public engine::Component {
  public:
    engine::Ref<GameObject> dialog;
    void Start() override {
        if (!dialog) return;
        dialog->transform().SetLocalScale(Vec3(0.2f));
        engine::Tweens::Scale(dialog->transform(), 1.0f, 0.45f)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true);
    }
    void Close() {
        if (!dialog) return;
        engine::Tweens::Scale(dialog->transform(), 0.2f, 0.25f)
            .SetEase(engine::Ease::InBack)
            .SetUpdate(true)
            .OnComplete([this] {
                // Hiding waits for the shrink to finish, otherwise the dialog would vanish at full
                // size. The routine runs on this component, which sits on the screen object and so
                // stays active while the dialog is switched off.
                dialog->SetActive(false);
                StartRoutine(ShowDialogAgain(*this, dialog.Get()));
            });
    }
};

// Builds the canvas and its widgets and returns the joystick, which the caller has to give to the
// player's walker. The cash and gem figures are fixed text.
engine::VariableJoystick* BuildScreen(engine::Scene& scene) {
    GameObject* screen = World().CreateGameObject("Screen", nullptr, &scene);
    screen->AddComponent<engine::Canvas>();
    screen->AddComponent<engine::CanvasScaler>();

    // Counters along the top, each with its icon.
    engine::Image* cash =
        Panel("Cash", &screen->transform(), {0, 1}, {40, -40}, {300, 110}, engine::Color::Hex(0x3FBF6A));
    Label("CashText", &cash->transform(), {0.5f, 0.5f}, {0, 4}, {280, 100}, "💰 1,250", 52);
    engine::Image* gems =
        Panel("Gems", &screen->transform(), {1, 1}, {-40, -40}, {260, 110}, engine::Color::Hex(0x8A6BE8));
    Label("GemText", &gems->transform(), {0.5f, 0.5f}, {0, 4}, {240, 100}, "💎 35", 52);

    // A dialog that tweens in, closes on its button, and comes back a little later.
    engine::Image* dialog = Panel("Dialog", &screen->transform(), {0.5f, 0.5f}, {0, 220}, {880, 640},
                                  engine::Color::Hex(0xFFF6E4));
    // The ribbon, text and button are children of the dialog, so one tween or one switch on the
    // dialog carries them along.
    engine::Image* ribbon =
        Panel("Ribbon", &dialog->transform(), {0.5f, 1}, {0, 40}, {620, 140}, engine::Color::Hex(0xFF8A6B));
    Label("Title", &ribbon->transform(), {0.5f, 0.5f}, {0, 6}, {600, 120}, "⭐ Welcome! ⭐", 64);
    engine::Text* body = Label("Body", &dialog->transform(), {0.5f, 0.5f}, {0, 30}, {780, 300},
                               "Walk with the stick, step on the star pad,\nand watch the garden: 🌳 🐾 ✨", 44);
    body->color = engine::Color::Hex(0x5A4A7A);
    body->outline = false;
    engine::Image* ok =
        Panel("OK", &dialog->transform(), {0.5f, 0}, {0, 60}, {360, 140}, engine::Color::Hex(0x4CC38A));
    Label("OKText", &ok->transform(), {0.5f, 0.5f}, {0, 6}, {340, 120}, "OK", 60);
    auto* driver = screen->AddComponent<DialogDriver>();
    // This must be set before the driver's Start, which does nothing without a dialog and would
    // skip the opening tween.
    driver->dialog = &dialog->gameObject();
    ok->gameObject().AddComponent<engine::Button>()->onClick.AddListener([driver] { driver->Close(); },
                                                                         &driver->gameObject());

    // The stick: anywhere in the lower half, drawn where the finger lands.
    return PlayerTemplate::AddStick(screen->transform());
}

// ---------------------------------------------------------------- the scene

void BuildShowcase(engine::Scene& scene) {
    stage::AddSun(scene);

    BuildGround(scene);
    Wall(scene, {-3, 0.7f, 0}, {10, 1.4f, 0.5f});
    Wall(scene, {5, 0.7f, -6}, {0.5f, 1.4f, 8});
    // This wall spans x from -11 to -5, so it cuts the helpers' straight line from (-10, 10) to
    // (-10, -10) and makes them path round it.
    Wall(scene, {-8, 0.7f, -7}, {6, 1.4f, 0.5f});
    for (int i = 0; i < 10; ++i) {
        // The step is about a tenth of a full turn in radians, so ten trees close the ring at
        // radius 19. The scale cycles through 1.0, 1.2 and 1.4.
        const float angle = i * 0.628f;
        Tree(scene, {std::cos(angle) * 19, 0, std::sin(angle) * 19}, 1.0f + 0.2f * (i % 3));
    }
    BuildFountain(scene);
    BuildPad(scene);
    BuildDoll(scene);
    BuildHelpers(scene);

    GameObject* player = World().CreateGameObject("Player", nullptr, &scene);
    player->SetTag("Manager");
    player->transform().SetPosition({0, 0.05f, 4});
    // Turned to face -Z, the side on which the follow camera's offset lies, the player starts out
    // looking towards the viewer.
    player->transform().SetEulerAngles({0, 180, 0});
    BuildFigure(*player, {Paint::Coral, Paint::Peach, Paint::CoralDark, 1});
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.45f);
    controller->SetHeight(2);
    // The centre is half the height, so the capsule runs from 0 to 2 and its foot sits at the
    // player's origin, where the figure's feet are.
    controller->SetCenter({0, 1, 0});
    auto* walker = player->AddComponent<ShowcaseWalker>();
    // The walker reads its input from this stick, and without one it would only stand idle and be
    // pulled down.
    walker->stick = BuildScreen(scene);

    stage::AddFollowCamera(scene, *player, {0, 19, -13});

    // The baker is added last, once the ground and the walls have put their navigation sources
    // into the scene.
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<NavBaker>();
}

}  // namespace

// The builder is in the unnamed namespace, so other files reach it through this registration.
void RegisterShowcaseScene() {
    engine::SceneManager::Register(kShowcaseScene, BuildShowcase);
}

}  // namespace content
