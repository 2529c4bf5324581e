/*
 * Builds a small world of three islands and a wall map, and puts several camera rigs on one camera
 * so that each can be tried from a tab. The scenery is built first because the rigs need pointers
 * to the first island and the map. The rigs are configured while the camera is inactive, then
 * woken together, and those that would compete are switched off. The panel holds a copy of the rig
 * pointers; choosing a tab destroys the old action buttons, resets the shared camera, sets up the
 * new mode and creates its buttons. Because the rigs share one camera, that reset must come before
 * any mode's own settings.
 */
#include "content/showcase/RigShowcase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/cast/CharacterRig.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/Shapes.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeWidgets.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/rigs/CameraCinematic.h"
#include "player/rigs/CameraMove.h"
#include "player/rigs/CameraRaycast.h"
#include "player/rigs/CameraSystem.h"
#include "player/rigs/CameraZoomPan.h"
#include "player/rigs/FacingFollowCamera.h"
#include "player/rigs/ITapable.h"
#include "player/rigs/MoveFollowCamera.h"
#include "player/rigs/OrthographicPanCamera.h"
#include "player/rigs/PerspectivePanCamera.h"
#include "player/rigs/ScrollAndPinch.h"
#include "player/rigs/ViewrigShake.h"
#include "screens/effects/AutoScalerCanvas.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Assumes a current world and does not check for one, so it is for use during scene building and
// while the scene runs.
engine::World& World() {
    return *engine::World::Current();
}

// Where each fixed viewpoint of CameraMove looks down on the ground.
constexpr Vec3 kMineIsland{3, 0, -4.6f};
// The islands lie about 100 units apart along x, so a view of one is not crowded by its
// neighbours.
constexpr Vec3 kBattleIsland{-101, 0, 0.4f};
constexpr Vec3 kBuildIsland{100, 0, -4.6f};
// The wall map stands in the x-y plane far from the islands; the orthographic view looks at it along +z.
constexpr Vec3 kMapCentre{0, 120, 300};
constexpr Vec2 kMapSize{24, 40};
// The lens starts at 11, inside the 4 to 12 range that BuildRig gives both map rigs, so there is
// room to zoom either way.
constexpr float kMapViewDistance = 20;
constexpr float kMapViewSize = 11;
constexpr Vec2 kCentreAnchor{0.5f, 0.5f};
constexpr float kSignHeight = 2.6f;
constexpr float kRumbleIntensity = 3;
constexpr float kRumbleSeconds = 1.2f;
constexpr float kSlideMetres = 6;
constexpr float kFollowStepMetres = 4;
constexpr float kHopPower = 1.2f;
constexpr float kHopSeconds = 0.5f;

// Builds the mesh and wraps it in a new object. The static flag defaults to true, so anything that
// will move must pass false, as the balloon does.
GameObject* Drawn(const std::string& name, MeshBuilder& mesh, engine::Scene& scene, Vec3 at,
                  bool isStatic = true) {
    GameObject* object = World().CreateGameObject(name, nullptr, &scene);
    object->transform().SetPosition(at);
    auto* renderer = object->AddComponent<engine::MeshRenderer>(mesh.Build(), CharacterRig::Painted());
    renderer->isStatic = isStatic;
    return object;
}

// Returns null when no blueprint is found under the path, so scenery may be dropped without
// stopping the build. Callers that use the result must test it, as Guest does.
GameObject* Place(engine::Scene& scene, const std::string& path, const std::string& name, Vec3 at,
                  float turn = 0) {
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
    if (!blueprint) return nullptr;
    GameObject* object = World().Instantiate(*blueprint, nullptr, &scene);
    object->SetName(name);
    object->transform().SetPosition(at);
    object->transform().SetEulerAngles({0, turn, 0});
    return object;
}

// A guest that hops when a tap strikes it.
class HoppingGuest : public engine::Component, public Controller::Tap::ITapable {
  public:
    // Counts hops that started; a tap during a hop is not counted.
    int hops = 0;
    void TapToSceneNode(GameObject& target, Vec3) override {
        // The jump ends where the guest stood when it was tapped. Without this guard, a second tap
        // with the guest 0.6 up would take that height as the new ground, and the guest would stay
        // in the air.
        if (hop_.IsPlaying()) return;
        ++hops;
        const Vec3 here = target.transform().position();
        // Start and end are the same point, so the guest makes one jump on the spot.
        hop_ = engine::Tweens::Jump(target.transform(), here, kHopPower, 1, kHopSeconds);
    }

  private:
    // Handle of the latest jump, kept so that the next tap can ask whether it is still playing.
    engine::Tween hop_;
};

// Turns a placed character into something a tap can strike: a collider for the ray to hit and a
// component to answer it. Returns null when the character's blueprint is not found.
GameObject* Guest(engine::Scene& scene, const std::string& kind, const std::string& name, Vec3 at,
                  float turn) {
    GameObject* guest = Place(scene, "Customers/" + kind, name, at, turn);
    if (!guest) return nullptr;
    auto* box = guest->AddComponent<engine::BoxCollider>();
    // The box is 2 high with its centre at 1, so it stands on the guest's feet instead of reaching
    // below the ground.
    box->SetSize({1.1f, 2.0f, 1.1f});
    box->SetCenter({0, 1.0f, 0});
    guest->AddComponent<HoppingGuest>();
    return guest;
}

// A sign on a post whose board always faces the camera.
void Sign(engine::Scene& scene, const std::string& text, Vec3 at, Paint board) {
    MeshBuilder post("signPost");
    // The cylinder is centred on its position, so lifting it by half its height puts its foot on
    // the ground.
    post.Add(Cylinder{.radius = 0.08f, .height = kSignHeight}, Paint::Cocoa,
             {.position = {0, kSignHeight / 2, 0}});
    Drawn("SignPost" + text, post, scene, at);
    GameObject* holder = World().CreateGameObject("Sign" + text, nullptr, &scene);
    // The holder, not the post, carries the facing component, so the board can turn while the post
    // stays static.
    holder->transform().SetPosition(at + Vec3(0, kSignHeight + 0.4f, 0));
    holder->AddComponent<FacingFollowCamera>();
    GameObject* canvasObject = World().CreateGameObject("Canvas", &holder->transform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->SetScaleFactor(2);
    engine::RectTransform::Of(*canvasObject).SetSizeDelta({360, 130});
    // Scales canvas units down to world units: a board of 360 by 130 becomes about 2.5 by 0.9.
    // Centred at height 3.0, its lower edge is near 2.55, just below the top of the 2.6 post, so
    // the two meet.
    canvasObject->transform().SetLocalScale(Vec3(0.007f));
    screen::Panel("Board", &canvasObject->transform(), {0.5f, 0.5f}, {0, 0}, {360, 130},
                  Palette::Color(board));
    screen::Label("Text", &canvasObject->transform(), {0.5f, 0.5f}, {0, 4}, {340, 110}, text, 72);
}

// Keeps the walking surface at the island's own y: ground and collider are 0.6 thick and centred
// at -0.3, so both have their top at 0. Things placed with a y offset of 0 therefore stand on the
// surface.
GameObject* Island(engine::Scene& scene, const std::string& name, Vec3 centre, float radius, Paint ground,
                   Paint rim) {
    MeshBuilder mesh("island" + name);
    mesh.Add(Cylinder{.radius = radius, .height = 0.6f, .bevel = 0.2f, .segments = 40}, ground,
             {.position = {0, -0.3f, 0}});
    mesh.Add(Torus{.radius = radius, .tubeRadius = 0.25f, .segments = 48}, rim, {.position = {0, 0, 0}});
    GameObject* island = Drawn("Island" + name, mesh, scene, centre);
    auto* floor = island->AddComponent<engine::BoxCollider>();
    // The box is the square around the disc. For a radius of 5.5 it is 11 by 11, so its corners
    // reach beyond the round ground.
    floor->SetSize({radius * 2, 0.6f, radius * 2});
    floor->SetCenter({0, -0.3f, 0});
    return island;
}

void Sea(engine::Scene& scene) {
    MeshBuilder water("sea");
    // The slab spans x from -210 to 210, which takes in the islands at -101, 3 and 100. Its top is
    // at -0.8, below the islands' undersides.
    water.Add(RoundedBox{.size = {420, 0.2f, 160}, .radius = 0.05f}, Paint::Sky, {.position = {0, -0.9f, 0}});
    Drawn("Sea", water, scene, {0, 0, 0});
}

// Carries on only the island that the rigs need later, as the drag rig's target and the pinch
// rig's host.
struct Islands {
    GameObject* mine = nullptr;
};

// Mesh parts are laid out around the origin and the finished object is moved to the island's
// centre, while guests, props and signs get that centre plus an offset. Both ways use the same
// local coordinates, so moving an island constant moves everything on it.
Islands BuildIslands(engine::Scene& scene) {
    Islands built;
    built.mine = Island(scene, "Mine", kMineIsland, 5.5f, Paint::Lawn, Paint::LeafDark);
    MeshBuilder rocks("mineRocks");
    rocks.Add(IcoSphere{.radius = 0.9f}, Paint::Stone, {.position = {-1.2f, 0.5f, -3.2f}});
    rocks.Add(IcoSphere{.radius = 0.6f}, Paint::Slate, {.position = {-0.1f, 0.3f, -3.6f}});
    rocks.Add(IcoSphere{.radius = 0.5f}, Paint::Sunflower, {.position = {-2.3f, 0.3f, -2.6f}});
    Drawn("MineRocks", rocks, scene, kMineIsland);
    Guest(scene, "Customer_1", "GuestMine", kMineIsland + Vec3(1.5f, 0, 0.5f), 180);
    Guest(scene, "Customer_3", "GuestMineTwo", kMineIsland + Vec3(-1.2f, 0, 1.8f), 160);
    Place(scene, "Props/Outdoors/TreeRound", "Tree", kMineIsland + Vec3(3.2f, 0, -2.8f));
    Place(scene, "Props/Outdoors/LampPost", "Lamp", kMineIsland + Vec3(-3.4f, 0, 2.2f));
    Sign(scene, "Mine", kMineIsland + Vec3(-3, 0, -1.5f), Paint::Violet);

    Island(scene, "Battle", kBattleIsland, 11, Paint::Sand, Paint::Brick);
    MeshBuilder ring("arena");
    ring.Add(Torus{.radius = 5, .tubeRadius = 0.2f, .segments = 40}, Paint::Coral,
             {.position = {0, 0.05f, 0}});
    Drawn("Arena", ring, scene, kBattleIsland);
    Guest(scene, "Customer_4", "FighterLeft", kBattleIsland + Vec3(-2.5f, 0, 0), 90);
    Guest(scene, "Customer_6", "FighterRight", kBattleIsland + Vec3(2.5f, 0, 0), -90);
    Sign(scene, "Battle", kBattleIsland + Vec3(0, 0, -6.5f), Paint::Coral);

    Island(scene, "Build", kBuildIsland, 7, Paint::Cream, Paint::HoneyDark);
    MeshBuilder crates("crates");
    crates.Add(RoundedBox{.size = {1.4f, 1.4f, 1.4f}, .radius = 0.1f}, Paint::Honey,
               {.position = {-2, 0.7f, -1}});
    // The smaller crate rests on the larger one, whose top is at 1.4: its centre is at 1.9 and its
    // half height is 0.5.
    crates.Add(RoundedBox{.size = {1.0f, 1.0f, 1.0f}, .radius = 0.1f}, Paint::HoneyDark,
               {.position = {-2, 1.9f, -1}, .rotation = {0, 20, 0}});
    crates.Add(RoundedBox{.size = {3, 0.3f, 1.2f}, .radius = 0.05f}, Paint::Brick,
               {.position = {1.5f, 0.15f, -2}});
    Drawn("Crates", crates, scene, kBuildIsland);
    Guest(scene, "Customer_2", "Builder", kBuildIsland + Vec3(1, 0, 1), 200);
    Sign(scene, "Build", kBuildIsland + Vec3(3.5f, 0, 2.5f), Paint::SkyDark);
    return built;
}

// A patchwork map on a wall, for the orthographic rigs: fields, woods, houses and a river.
engine::MeshRenderer* WallMap(engine::Scene& scene) {
    // The tiles sit at negative z on the board, which is the side the map camera looks from. A
    // part moved to positive z would vanish behind the board.
    MeshBuilder board("wallMap");
    board.Add(RoundedBox{.size = {kMapSize.x, kMapSize.y, 0.4f}, .radius = 0.1f}, Paint::LeafDark);
    const Paint fields[] = {Paint::Lawn,      Paint::Sand, Paint::Mint, Paint::Leaf,
                            Paint::Sunflower, Paint::Lawn, Paint::Blush};
    constexpr float kTile = 2.4f;
    // Advances in the inner loop's step, so river tiles count too despite the continue. The grid
    // has 10 columns, which makes the index row * 10 + column, and the patterns below stay the
    // same on every run.
    int index = 0;
    for (float y = -kMapSize.y / 2 + kTile / 2; y < kMapSize.y / 2; y += kTile)
        for (float x = -kMapSize.x / 2 + kTile / 2; x < kMapSize.x / 2; x += kTile, ++index) {
            // The river's centre swings between x -6 and 2 as y changes. A tile belongs to it when
            // its centre is within 1.44, a window of 2.88 that is wider than the 2.4 tile step, so
            // no row is left without water. In the lowest row, y -18.8 puts the centre near 0.32;
            // the tile at 1.2 is taken and the one at -1.2 just misses.
            const bool river = std::abs(x - (-2 + 4 * std::sin(y * 0.2f))) < kTile * 0.6f;
            if (river) {
                // Water tiles are full width so that they join, while field tiles are 0.25 smaller
                // and let the dark board show as a border.
                board.Add(RoundedBox{.size = {kTile, kTile, 0.1f}, .radius = 0.02f}, Paint::Sky,
                          {.position = {x, y, -0.22f}});
                continue;
            }
            // As 5 and 7 share no factor, stepping by 5 visits all seven entries before repeating:
            // 0, 5, 3, 1, 6, 4, 2. Adding an entry means changing the 7 as well.
            board.Add(RoundedBox{.size = {kTile - 0.25f, kTile - 0.25f, 0.2f}, .radius = 0.2f},
                      fields[(index * 5) % 7], {.position = {x, y, -0.25f}});
            // The quarter turn about x points the cone away from the wall, toward the viewer. An
            // index such as 9 gets both a tree and a house, so they are set in opposite corners of
            // the tile.
            if (index % 3 == 0)
                board.Add(Cone{.radius = 0.45f, .height = 0.6f}, Paint::LeafDark,
                          {.position = {x - 0.4f, y + 0.35f, -0.35f}, .rotation = {-90, 0, 0}});
            if (index % 4 == 1)
                board.Add(RoundedBox{.size = {0.8f, 0.7f, 0.5f}, .radius = 0.08f}, Paint::Brick,
                          {.position = {x + 0.4f, y - 0.35f, -0.5f}});
        }
    GameObject* map = Drawn("WallMap", board, scene, kMapCentre);
    return map->GetComponent<engine::MeshRenderer>();
}

// The balloon that keeps pace with the follow rig along z.
Camera_Module::ChildMoveFollowCamera* Balloon(engine::Scene& scene) {
    MeshBuilder mesh("rigBalloon");
    // The stretched sphere reaches down to about 2.5 and the string up to 2.6, so the string ends
    // inside the balloon.
    mesh.Add(Sphere{.radius = 0.6f}, Paint::Coral, {.position = {0, 3.2f, 0}, .scale = {1, 1.15f, 1}});
    mesh.Add(Cylinder{.radius = 0.03f, .height = 2.4f}, Paint::Snow, {.position = {0, 1.4f, 0}});
    // Passed as not static because the follow rig moves it during play.
    GameObject* balloon = Drawn("Balloon", mesh, scene, kMineIsland + Vec3(1.8f, 0, 2.8f), false);
    return balloon->AddComponent<Camera_Module::ChildMoveFollowCamera>();
}

// Plain pointers to objects and components that belong to the scene. The struct owns nothing, so
// copying it is cheap, and a copy is of use only while the scene lives.
struct Rig {
    GameObject* camera = nullptr;
    engine::Camera* lens = nullptr;
    CameraMove* views = nullptr;
    CameraCinematic* movie = nullptr;
    PerspectivePanCamera* drag = nullptr;
    ScrollAndPinch* pinch = nullptr;
    Camera_Module::MoveFollowCamera* follow = nullptr;
    CameraZoomPan* map = nullptr;
    OrthographicPanCamera* glide = nullptr;
    engine::CameraBrain* brain = nullptr;
    engine::VirtualCamera* shakeView = nullptr;
    ViewrigShake* shake = nullptr;
};

// The order here matters: the camera is inactive while its components are added and filled, then
// activated, and only then are the brain and the competing rigs switched off.
Rig BuildRig(engine::Scene& scene, const Islands& islands, engine::MeshRenderer* map) {
    Rig rig;
    World().CreateGameObject("CameraSystem", nullptr, &scene)->AddComponent<CameraSystem>();
    GameObject* camera = World().CreateGameObject("Main Camera", nullptr, &scene);
    camera->SetActive(false);  // the rigs read their fields when they wake
    camera->SetTag("MainCamera");
    // Aims at the first island. From height 24 with a pitch of 57 degrees, the line of sight meets
    // the ground 24 / tan 57, about 15.6, further along -z: 11 - 15.6 is -4.6, the island's own z.
    camera->transform().SetPosition({3, 24, 11});
    camera->transform().SetEulerAngles({57, 180, 0});
    rig.camera = camera;
    rig.lens = camera->AddComponent<engine::Camera>();
    // Uses the same field of view as the fixed viewpoints, so the framing holds when CameraMove
    // takes over.
    rig.lens->fieldOfView = CameraMove::kViewFieldOfView;
    rig.lens->farClipPlane = 400;
    rig.lens->backgroundColor = Color::Hex(0x9ED8F0);
    rig.views = camera->AddComponent<CameraMove>();
    rig.movie = camera->AddComponent<CameraCinematic>();
    rig.movie->duration = 1.2f;
    rig.movie->position = {-6, 9, 14};  // low over the west shore, pulled in toward the island
    rig.movie->rotation = {28, 150, 0};
    rig.drag = camera->AddComponent<PerspectivePanCamera>();
    // The drag works on the horizontal ground plane, whose normal is straight up.
    rig.drag->planeDirection = {0, 1, 0};
    rig.drag->targetObj = islands.mine;
    // The starting x of 3 and z of 11 lie between these two corners.
    rig.drag->restrictMin = {-9, 0, -6};
    rig.drag->restrictMax = {9, 0, 24};
    rig.drag->zoomOutMin = 12;
    rig.drag->zoomOutMax = 34;
    rig.drag->zoomOffset = {0, 3, 2};  // one step of a pinch; the height range is wider
    rig.drag->damping = 8;
    rig.follow = camera->AddComponent<Camera_Module::MoveFollowCamera>();
    rig.map = camera->AddComponent<CameraZoomPan>();
    // The map rig takes its limits from the wall map's renderer, so the map must be built before
    // the rig.
    rig.map->mapRenderer = map;
    rig.map->minCamSize = 4;
    rig.map->maxCamSize = 12;
    rig.map->zoomStep = 1.5f;
    rig.glide = camera->AddComponent<OrthographicPanCamera>();
    rig.glide->zoomOutMin = 4;
    rig.glide->zoomOutMax = 12;
    rig.glide->damping = 2;
    camera->AddComponent<CameraRaycast>();
    // The rumble shakes a virtual camera; the brain shows it only while it rumbles.
    rig.brain = camera->AddComponent<engine::CameraBrain>();
    // The switch to the rumble camera is a cut with no blend. Rumble first copies the main
    // camera's pose to it, so the cut itself does not show.
    rig.brain->defaultBlend = {engine::BlendStyle::Cut, 0};
    GameObject* shakeObject = World().CreateGameObject("RumbleCamera", nullptr, &scene);
    // Stays inactive after setup too; Rumble switches it on for the length of a shake.
    shakeObject->SetActive(false);
    rig.shakeView = shakeObject->AddComponent<engine::VirtualCamera>();
    rig.shakeView->noise = {.positionAmplitude = {0.12f, 0.12f, 0.04f},
                            .rotationAmplitudeDegrees = {0.6f, 0.6f, 0.3f},
                            .frequency = 9};
    rig.shake = shakeObject->AddComponent<ViewrigShake>();
    // Everything above must be assigned by this point, since this is when the components on the
    // camera wake.
    camera->SetActive(true);
    // While enabled, the brain would drive the same transform that the other rigs move, so it is
    // left off until a rumble.
    rig.brain->SetEnabled(false);
    // The pinch rig finds the main camera when it wakes, so it comes once the camera is live.
    rig.pinch = islands.mine->AddComponent<ScrollAndPinch>();
    rig.pinch->CameraUpperHeightBound = 12;
    rig.pinch->CameraLowerHeightBound = 14;
    rig.pinch->Rotate = true;
    // These three answer touches and would fight over the one camera. They begin disabled, and the
    // panel enables at most one of them per mode.
    for (engine::Component* rigPart :
         std::initializer_list<engine::Component*>{rig.pinch, rig.map, rig.glide})
        rigPart->SetEnabled(false);
    return rig;
}

// Shows the camera's state on the top line, so that what a rig did can be read.
class RigReadout : public engine::Component {
  public:
    engine::Ref<engine::Text> line;
    engine::Ref<engine::Camera> lens;
    engine::Ref<CameraMove> views;
    // Written by the panel on each change of tab.
    std::string mode = "Views";
    // Skips the frame if any of the three objects is gone, since they are separate objects that
    // may be destroyed first.
    void LateUpdate() override {
        if (!line || !lens || !views) return;
        // Indexed by the enum's numeric value, so the names must follow its order. A new view
        // needs a new name here, or the lookup would read past the array.
        static const char* kViews[] = {"Mine", "Battle", "Build"};
        const Vec3 at = lens->transform().position();
        // With a perspective lens at (3, 24, 11) in the Mine view, the line reads: Views · Mine ·
        // x y z 3, 24, 11.
        line->text = fmt::format("{} · {} · {} {:.0f}, {:.0f}, {:.0f}", mode,
                                 kViews[static_cast<int>(views->MoveType())],
                                 lens->orthographic ? "map" : "x y z", at.x, at.y, at.z);
    }
};

// The tabs, each with its row of actions.
class RigPanel {
  public:
    // Builds the header and the tabs, which last as long as the panel, and leaves the action row
    // to Enter. The buttons capture this object's address, so the panel must not be moved after
    // construction.
    RigPanel(engine::Scene& scene, const Rig& rig, Camera_Module::ChildMoveFollowCamera* balloon)
        : rig_(rig), balloon_(balloon) {
        GameObject* ui = screen::Canvas("RigButtons", scene, 20);
        ui->AddComponent<AutoScalerCanvas>();
        ui_ = &ui->transform();
        engine::Image* header =
            screen::Panel("Header", ui_, {0.5f, 1}, {0, -90}, {1000, 150}, Color::Hex(0x2E2A45, 0.8f));
        // The header is only for reading, so drags that start on it are left for the camera rigs.
        header->raycastTarget = false;
        title_ = screen::Label("Hint", &header->transform(), {0.5f, 0.5f}, {0, 30}, {960, 70}, "", 46);
        auto* readout = ui->AddComponent<RigReadout>();
        readout->line = screen::Label("Readout", &header->transform(), {0.5f, 0.5f}, {0, -34}, {960, 56}, "",
                                      36, Color::Hex(0xFFE9A8));
        readout->lens = rig.lens;
        readout->views = rig.views;
        readout_ = readout;
        const char* tabs[] = {"Views", "Movie", "Drag", "Pinch", "Follow", "Map", "Glide"};
        for (int row = 0; row < 2; ++row) {
            GameObject* bar = engine::CreateUiObject(row == 0 ? "TabsTop" : "TabsBottom", ui_);
            // The rows are centred at heights 230 and 100; being 120 high, they leave a gap of 10.
            engine::RectTransform::Of(*bar).Place({0.5f, 0}, {0, 230.0f - row * 130}, {1040, 120});
            tabRows_[row] = bar;
        }
        for (int i = 0; i < 7; ++i) {
            // Tabs 0 to 3 go to the top row and 4 to 6 to the bottom one. Enter uses the same
            // split at 4 when it marks the chosen tab.
            const int row = i < 4 ? 0 : 1;
            const int column = row == 0 ? i : i - 4;
            // Both rows nearly fill the 1040 bar: four tabs of 250 with three gaps of 12 take
            // 1036, and three of 336 with two gaps take 1032.
            const float width = row == 0 ? 250 : 336;
            // Centres the row by subtracting its middle column, 1.5 of four or 1 of three. The
            // first tab therefore lands at -1.5 * 262 = -393 on top and at -348 below.
            const float x = (column - (row == 0 ? 1.5f : 1.0f)) * (width + 12);
            std::string name = tabs[i];
            theme::Button("Tab" + name, &tabRows_[row]->transform(), kCentreAnchor, {x, 0}, {width, 116},
                          theme::ButtonKind::Tab, name, [this, name] { Enter(name); });
            // Must keep the order in which the tabs are made, because Enter turns a mode's
            // position in this list into a tab index.
            tabNames_.push_back(name);
        }
        // Comes last, because it uses the title, the readout, the tab rows and the list of names.
        Enter("Views");
    }

  private:
    // One button of a mode: the name is given to the object, and the label is shown when the two
    // should differ, as with ZoomIn and its plus sign.
    struct Action {
        std::string name;
        std::function<void()> run;
        std::string label;  // the name when empty
    };

    // Switches the whole scene to a mode, including a fresh start when the current tab is pressed
    // again. A mode that matches no branch leaves an empty hint, no actions and the reset view.
    void Enter(const std::string& mode) {
        for (const engine::Ref<GameObject>& old : actions_)
            if (old) World().Destroy(old.Get());
        actions_.clear();
        if (readout_) readout_->mode = mode;
        // Has to precede the branches below, since it disables rigs and restores the perspective
        // lens that they may change.
        ResetView();
        std::vector<Action> actions;
        std::string hint;
        // The actions capture this reference, which is bound to the member. They stay valid after
        // Enter returns, for as long as the panel exists.
        Rig& rig = rig_;
        if (mode == "Views") {
            hint = "Jump between the three viewpoints";
            actions = {{"Mine", [&rig] { rig.views->OnMoveCamera(CameraMoveType::Mine); }},
                       {"Battle", [&rig] { rig.views->OnMoveCamera(CameraMoveType::Battle); }},
                       {"Build", [&rig] { rig.views->OnMoveCamera(CameraMoveType::Build); }},
                       {"Slide", [&rig] { Slide(rig); }},
                       {"Shake", [&rig] { rig.views->ShakeCamera(); }},
                       {"Rumble", [this] { Rumble(); }}};
        } else if (mode == "Movie") {
            hint = "A cinematic move out and back";
            actions = {{"Fly", [&rig] { rig.movie->StartEffect(); }},
                       {"Return", [this] {
                            // The callback runs when the move ends, by which time the title may be
                            // gone; hence the test.
                            rig_.movie->EndEffect([this] {
                                if (title_) title_->text = "Back where the move began";
                            });
                        }}};
        } else if (mode == "Drag") {
            hint = "Drag the ground to pan";
            // The drag rig is not in the list of rigs that are enabled and disabled. It gets false
            // here and true again from ResetView.
            rig.drag->ChangeLightStatus(false);
            actions = {{"Focus", [&rig] { rig.drag->ZoomIn(kMineIsland + Vec3(0, 0, 9), 0.8f, nullptr); }},
                       {"Back", [&rig] { rig.drag->ZoomOut(0.8f, nullptr); }}};
        } else if (mode == "Pinch") {
            hint = "Drag to pan, pinch to zoom and twist";
            // This mode is driven by gestures alone, so it adds no action buttons.
            rig.pinch->SetEnabled(true);
        } else if (mode == "Follow") {
            hint = "The balloon keeps pace with the camera";
            // The reset has just removed the balloon as a listener, so entering this mode
            // repeatedly does not add it twice.
            if (balloon_) rig.follow->AddCameraMoveListener(*balloon_, *balloon_);
            actions = {{"Ahead",
                        [&rig] {
                            // The camera looks along -z, so moving ahead means a negative offset.
                            rig.follow->MoveCameraOffset({0, 0, -kFollowStepMetres}, 1);
                        }},
                       {"Back",
                        [&rig] {
                            rig.follow->MoveCameraOffset({0, 0, kFollowStepMetres}, 1);
                        }},
                       {"Home", [&rig] { rig.follow->ResetCamera(); }},
                       {"Wobble", [&rig] { rig.follow->ShakeCamera(nullptr); }}};
        } else if (mode == "Map") {
            hint = "Drag the map; it stops at its edges";
            // Places the camera in front of the map before the rig is enabled, so that the rig
            // never works from the island view. Glide follows the same order.
            MapView();
            rig.map->SetEnabled(true);
            actions = {{"ZoomIn", [&rig] { rig.map->ZoomIn(); }, "Zoom +"},
                       {"ZoomOut", [&rig] { rig.map->ZoomOut(); }, "Zoom -"}};
        } else if (mode == "Glide") {
            hint = "Hold a finger away from the centre to glide";
            MapView();
            rig.glide->SetEnabled(true);
        }
        if (title_) title_->text = hint;
        // The position is counted over both rows, so Follow gives 4.
        const int chosen =
            static_cast<int>(std::find(tabNames_.begin(), tabNames_.end(), mode) - tabNames_.begin());
        // Each row gets the index relative to its own first tab. For Follow that is 4 on top,
        // outside 0 to 3, and 0 below; for Views it is 0 on top and -4 below. The row without the
        // chosen tab thus receives an index that matches none of its tabs.
        for (int row = 0; row < 2; ++row)
            if (tabRows_[row]) theme::ChooseTab(*tabRows_[row], row == 0 ? chosen : chosen - 4);
        const float width = 166;
        const float spacing = 8;
        // Centres the buttons for any count. Six actions start at -5 * 174 / 2 = -435 and span
        // 1036. The size is cast to float before 1 is taken away, because an unsigned 0 would wrap
        // to a huge number.
        const float first = -(static_cast<float>(actions.size()) - 1) * (width + spacing) / 2;
        for (size_t i = 0; i < actions.size(); ++i) {
            engine::Image* button = theme::Button(
                actions[i].name, ui_, {0.5f, 0}, {first + static_cast<float>(i) * (width + spacing), 380},
                {width, 110}, theme::ButtonKind::Secondary,
                actions[i].label.empty() ? actions[i].name : actions[i].label, actions[i].run);
            // Remembered so that the next Enter can destroy it; the action list itself is local
            // and ends here.
            actions_.emplace_back(&button->gameObject());
        }
    }

    // Every mode starts from the viewpoint of the last fixed view, in perspective.
    void ResetView() {
        Rig& rig = rig_;
        // Disables all three without asking which was active, so the reset works from any mode.
        for (engine::Component* part :
             std::initializer_list<engine::Component*>{rig.pinch, rig.map, rig.glide})
            part->SetEnabled(false);
        rig.drag->ChangeLightStatus(true);
        // A zero duration and no callback end the focus at once. It comes before the view is set
        // below, so that the fixed viewpoint has the last word on where the camera stands.
        if (rig.drag->IsZoomedIn()) rig.drag->ZoomOut(0, nullptr);
        if (balloon_) rig.follow->RemoveCameraMoveListener(*balloon_);
        rig.lens->orthographic = false;
        // Passing the current view type moves the camera back to that view, undoing whatever a
        // drag, glide or map mode did to its position.
        rig.views->OnMoveCamera(rig.views->MoveType());
    }

    // Puts the camera at (0, 120, 280), 20 in front of the map, with no rotation. ResetView undoes
    // the lens mode and the position on the next change of tab.
    void MapView() {
        rig_.lens->orthographic = true;
        rig_.lens->orthographicSize = kMapViewSize;
        rig_.camera->transform().SetPositionAndRotation(kMapCentre - Vec3(0, 0, kMapViewDistance),
                                                        engine::Quat(1, 0, 0, 0));
    }

    // Toggles between the view's own z and a point 6 further along -z, judging by where the camera
    // is now. With a home of 11, a camera at 11 goes to 5, while one at 5, or halfway at 8, goes
    // home. The margin of 0.5 absorbs small differences left by an earlier move.
    static void Slide(Rig& rig) {
        const float home = rig.views->Viewpoint(rig.views->MoveType()).z;
        const float z = rig.camera->transform().position().z;
        rig.views->MoveCameraZ(std::abs(z - home) < 0.5f ? home - kSlideMetres : home);
    }

    void Rumble() {
        Rig& rig = rig_;
        // A second press during a shake is ignored; it would otherwise record a shaken pose as the
        // one to return to.
        if (rig.shake->IsShaking()) return;
        // The virtual camera takes over the exact pose and field of view before it is activated,
        // so the picture does not jump when the brain cuts to it.
        rig.shakeView->transform().SetPositionAndRotation(rig.camera->transform().position(),
                                                          rig.camera->transform().rotation());
        rig.shakeView->lens.fieldOfView = rig.lens->fieldOfView;
        rig.shakeView->gameObject().SetActive(true);
        rig.brain->SetEnabled(true);
        rig.shake->ShakeCamera(kRumbleIntensity, kRumbleSeconds);
        // The delayed call holds checked references, not the raw pointers of the rig, because each
        // object may be destroyed before it runs.
        engine::Ref<engine::CameraBrain> brain = rig.brain;
        engine::Ref<GameObject> view = &rig.shakeView->gameObject();
        engine::Ref<GameObject> camera = rig.camera;
        const Vec3 position = rig.camera->transform().position();
        const engine::Quat rotation = rig.camera->transform().rotation();
        // Runs 0.1 after the shake's 1.2, so at 1.3. The brain goes off first so that it no longer
        // drives the camera, and then the saved pose removes any offset the shake left.
        rig.shake->DelayedCall(kRumbleSeconds + 0.1f, [brain, view, camera, position, rotation] {
            if (brain) brain->SetEnabled(false);
            if (view) view->SetActive(false);
            if (camera) camera->transform().SetPositionAndRotation(position, rotation);
        });
    }

    // A copy of the pointers, not of the rigs. The action callbacks refer to this member.
    Rig rig_;
    Camera_Module::ChildMoveFollowCamera* balloon_;
    engine::Transform* ui_ = nullptr;
    engine::Ref<engine::Text> title_;
    engine::Ref<RigReadout> readout_;
    // References, not pointers, so a button that is already gone is skipped when the row is
    // cleared.
    std::vector<engine::Ref<GameObject>> actions_;
    std::array<engine::Ref<GameObject>, 2> tabRows_;
    std::vector<std::string> tabNames_;
};

// Holds the panel for as long as the scene lives.
class RigPanelHolder : public engine::Component {
  public:
    // Held by pointer so that the panel's address stays fixed, which the callbacks in its buttons
    // rely on.
    std::unique_ptr<RigPanel> panel;
};

// The two data components are added before the scenery and the rigs. The islands and the map must
// exist before the rig that takes pointers to them, and the panel comes last because it enters its
// first mode, and so moves the camera, while being constructed.
void BuildRigShowcase(engine::Scene& scene) {
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    stage::AddSun(scene);
    Sea(scene);
    const Islands islands = BuildIslands(scene);
    engine::MeshRenderer* map = WallMap(scene);
    Camera_Module::ChildMoveFollowCamera* balloon = Balloon(scene);
    const Rig rig = BuildRig(scene, islands, map);
    World().CreateGameObject("RigPanel", nullptr, &scene)->AddComponent<RigPanelHolder>()->panel =
        std::make_unique<RigPanel>(scene, rig, balloon);
}

}  // namespace

// Only ties the builder to the scene's name; nothing is built until the scene is loaded.
void RegisterRigShowcaseScene() {
    engine::SceneManager::Register(kRigShowcaseScene, BuildRigShowcase);
}

}  // namespace content
