/*
 * Registers a scene builder that lays out a small walled inn with matching meshes, colliders and
 * navigation sources, then puts a player, cameras and two test buttons in it. Helpers build one
 * kind of thing each from the shared dimensions below, so drawing, physics and navigation agree on
 * where walls and floor are. The builder passes the guest, lamp and balloon on to the buttons,
 * which reach them later through weak checks at press time. Navigation is baked from a component's
 * Start, after the builder has placed every source.
 */
#include "content/showcase/PlayerShowcase.h"

#include "content/cast/CharacterRig.h"
#include "content/cast/PlayerTemplate.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Pieces.h"
#include "content/models/Shapes.h"
#include "content/scenes/GameCameras.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/StageParts.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "player/camera/NPCHighlightCamera.h"
#include "player/camera/ViewrigDirectionController.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The inn: x from -kHalfWidth to kHalfWidth, z from -kHalfDepth to kHalfDepth, split at
// z = 0 by a wall with a doorway in its middle.
constexpr float kHalfWidth = 6;
constexpr float kHalfDepth = 9;
// Centred on x = 0, so the opening runs from -1.2 to 1.2.
constexpr float kDoorWidth = 2.4f;
constexpr float kWallThickness = 0.4f;
constexpr float kFrontWallHeight = 0.6f;  // walls across the view are cut away low
constexpr float kSideWallHeight = 1.2f;
constexpr float kBackWallHeight = 1.6f;
constexpr float kColliderHeight = 3;  // every wall stops the player, however low it is drawn
// In the front room, where z is negative. The guest and the lamp stand in the back room, so
// reaching them on foot means using the doorway.
constexpr Vec3 kPlayerStart{0, 0, -5};
constexpr Vec3 kGuestAt{3, 0, 5};
constexpr Vec3 kLampAt{-4, 0, 5.5f};
constexpr Vec3 kBalloonAt{-4, 0, -6};
constexpr float kBalloonPopSeconds = 1;  // after the tour starts, before its turn comes
constexpr float kGuestFov = 35;
constexpr float kStopFov = 40;

engine::World& World() {
    return *engine::World::Current();
}

// Makes a root object with the finished mesh and marks it static; a caller whose object does not
// stay for good has to clear that flag, as Balloon does.
GameObject* Drawn(const std::string& name, MeshBuilder& mesh, engine::Scene& scene, Vec3 at) {
    GameObject* object = World().CreateGameObject(name, nullptr, &scene);
    object->transform().SetPosition(at);
    auto* renderer = object->AddComponent<engine::MeshRenderer>(mesh.Build(), CharacterRig::Painted());
    renderer->isStatic = true;
    return object;
}

void Ground(engine::Scene& scene) {
    MeshBuilder lawn("lawn");
    // The slab is 0.4 thick and centred at -0.2, so its top is at y = 0, level with the top of the
    // floor collider.
    lawn.Add(RoundedBox{.size = {80, 0.4f, 80}, .radius = 0.1f}, Paint::Lawn, {.position = {0, -0.2f, 0}});
    GameObject* ground = Drawn("Ground", lawn, scene, Vec3(0));
    auto* floorCollider = ground->AddComponent<engine::BoxCollider>();
    floorCollider->SetSize({80, 1, 80});
    floorCollider->SetCenter({0, -0.5f, 0});
    // The navigation box covers only the inn, 12 by 18, while the collider spans the whole 80 by
    // 80 lawn. Its top is also at y = 0.
    ground->AddComponent<engine::NavMeshSource>()->SetBox({0, -0.5f, 0}, {kHalfWidth * 2, 1, kHalfDepth * 2});

    // Two tiles of 12 by 9 share one mesh: planks centred at z = -4.5 for the front room and
    // checks at z = 4.5 for the back, meeting under the dividing wall at z = 0.
    MeshBuilder floor("innFloor");
    Add(floor,
        FloorTile{.size = {kHalfWidth * 2, kHalfDepth},
                  .pattern = FloorPattern::Planks,
                  .cells = 10,
                  .first = Paint::Honey,
                  .second = Paint::Sand},
        {.position = {0, 0, -kHalfDepth / 2}});
    Add(floor,
        FloorTile{.size = {kHalfWidth * 2, kHalfDepth},
                  .pattern = FloorPattern::Checker,
                  .cells = 8,
                  .first = Paint::Cream,
                  .second = Paint::Sky},
        {.position = {0, 0, kHalfDepth / 2}});
    // Raised a millimetre, because the lawn's top lies at the same height and the two surfaces
    // would flicker through each other.
    Drawn("InnFloor", floor, scene, {0, 0.001f, 0});

    const Vec3 trees[] = {{-10, 0, -6}, {10, 0, -3}, {-10, 0, 6}, {10, 0, 8}, {-3, 0, 13}, {5, 0, 13}};
    for (const Vec3& at : trees)
        if (const engine::Blueprint* tree = engine::BlueprintLibrary::Load("Props/Outdoors/TreeRound"))
            World().Instantiate(*tree, nullptr, &scene)->transform().SetPosition(at);
    if (const engine::Blueprint* road = engine::BlueprintLibrary::Load("Props/Outdoors/Road"))
        World().Instantiate(*road, nullptr, &scene)->transform().SetPosition({0, 0.01f, -14});
}

// A wall of `length` along x (or along z when `alongZ`), centred at `center` on the floor.
void Wall(engine::Scene& scene, const std::string& name, Vec3 center, float length, float height,
          bool alongZ) {
    MeshBuilder mesh(name);
    // The quarter turn is applied to the mesh inside the builder and the object itself stays
    // unrotated. That is why the box below has to swap its x and z sizes by hand.
    Add(mesh, LowWall{.length = length, .height = height, .thickness = kWallThickness},
        {.rotation = {0, alongZ ? 90.0f : 0.0f, 0}});
    GameObject* wall = Drawn(name, mesh, scene, center);
    // For WallLeft, 18 long and along z, this gives 0.4 by 3 by 18. The drawn height plays no
    // part, so changing how a wall looks does not change what it blocks.
    const Vec3 size = alongZ ? Vec3(kWallThickness, kColliderHeight, length)
                             : Vec3(length, kColliderHeight, kWallThickness);
    auto* collider = wall->AddComponent<engine::BoxCollider>();
    collider->SetSize(size);
    // Half the height up, so the box stands on the floor and reaches from y = 0 to 3.
    collider->SetCenter({0, kColliderHeight / 2, 0});
    auto* source = wall->AddComponent<engine::NavMeshSource>();
    // Takes the same box as the collider, so navigation is barred from the space where physics
    // stops the player.
    source->SetKind(engine::NavMeshSource::Kind::NotWalkable);
    source->SetBox({0, kColliderHeight / 2, 0}, size);
}

void Walls(engine::Scene& scene) {
    // The side walls are centred on x = -6 and 6 and reach 0.2 further out. The extra thickness
    // makes the front and back walls 12.4 wide, which closes the corners.
    const float width = kHalfWidth * 2 + kWallThickness;
    Wall(scene, "WallBack", {0, 0, kHalfDepth}, width, kBackWallHeight, false);
    Wall(scene, "WallFront", {0, 0, -kHalfDepth}, width, kFrontWallHeight, false);
    Wall(scene, "WallLeft", {-kHalfWidth, 0, 0}, kHalfDepth * 2, kSideWallHeight, true);
    Wall(scene, "WallRight", {kHalfWidth, 0, 0}, kHalfDepth * 2, kSideWallHeight, true);
    // Each piece is 6 - 1.2 = 4.8 long and centred 1.2 + 2.4 = 3.6 from the middle, so it runs
    // from the door's edge at 1.2 to the side wall's centre line at 6 and leaves 2.4 open.
    const float piece = kHalfWidth - kDoorWidth / 2;
    Wall(scene, "WallMiddleLeft", {-(kDoorWidth / 2 + piece / 2), 0, 0}, piece, kFrontWallHeight, false);
    Wall(scene, "WallMiddleRight", {kDoorWidth / 2 + piece / 2, 0, 0}, piece, kFrontWallHeight, false);
    // The walk command and the reader of the scene find the doorway by this name.
    World().CreateGameObject("Doorway", nullptr, &scene)->transform().SetPosition({0, 0, 0});
}

// Returns null when the blueprint is not found, so a caller that uses the result must check it;
// the rest of the scene is still built.
GameObject* Place(engine::Scene& scene, const char* path, const std::string& name, Vec3 at) {
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
    if (!blueprint) return nullptr;
    GameObject* object = World().Instantiate(*blueprint, nullptr, &scene);
    object->SetName(name);
    object->transform().SetPosition(at);
    return object;
}

GameObject* Balloon(engine::Scene& scene) {
    MeshBuilder mesh("balloon");
    // Stretched to 1.15, the ball spans about 1.48 to 2.52 in height. The string below runs from
    // 0.05 to 1.55, so its upper end is hidden inside the ball.
    mesh.Add(Sphere{.radius = 0.45f}, Paint::Coral, {.position = {0, 2.0f, 0}, .scale = {1, 1.15f, 1}});
    mesh.Add(Cylinder{.radius = 0.02f, .height = 1.5f}, Paint::Snow, {.position = {0, 0.8f, 0}});
    GameObject* balloon = Drawn("Balloon", mesh, scene, kBalloonAt);
    // Undoes the flag set by Drawn, since the tour button removes the balloon while the scene is
    // running.
    balloon->GetComponent<engine::MeshRenderer>()->isStatic = false;
    return balloon;
}

// Bakes the floor once every source is awake, before anyone walks.
class PlayerShowcaseNavBaker : public engine::Component {
  public:
    // The negative order is meant to put this Start ahead of those with the default order, so the
    // floor is there before they use it.
    int ExecutionOrder() const override { return -10; }
    void Start() override {
        if (engine::NavigationWorld* navigation = engine::NavigationWorld::Current()) navigation->Bake();
    }
};

void Buttons(engine::Scene& scene, const GameCameras& cameras, GameObject* guest, GameObject* lamp,
             GameObject* balloon) {
    GameObject* ui = screen::Canvas("ShowcaseButtons", scene, 20);
    // The lambdas keep Ref copies rather than the local cameras struct or raw pointers, since they
    // run long after this function has returned and their targets may be destroyed by then.
    engine::Ref<NPCHighlightCamera> highlight = cameras.highlight;
    engine::Ref<ViewrigDirectionController> tours = cameras.tours;
    engine::Ref<GameObject> guestRef = guest, lampRef = lamp, balloonRef = balloon;
    screen::Button("Highlight", &ui->transform(), {0.5f, 1}, {-230, -120}, {400, 140},
                   engine::Color::Hex(0x8A6BE8), "Highlight", [highlight, guestRef] {
                       if (highlight && guestRef)
                           highlight->ShowHighlight(*guestRef, INPCHighlightCamera::kDefaultDuration, true);
                   });
    screen::Button("Tour", &ui->transform(), {0.5f, 1}, {230, -120}, {400, 140}, engine::Color::Hex(0xFF8A6B),
                   "Tour", [tours, guestRef, lampRef, balloonRef] {
                       if (!tours) return;
                       if (guestRef) tours->PushPosition(*guestRef, kGuestFov);
                       if (lampRef) tours->PushPosition(*lampRef, kStopFov);
                       // The stop is queued first and the balloon destroyed a second later, so the
                       // tour holds a target that vanishes before its turn. Once it is gone this
                       // check fails, and further presses queue just the guest and the lamp.
                       if (balloonRef) {
                           tours->PushPosition(*balloonRef, kStopFov);
                           World().Destroy(balloonRef.Get(), kBalloonPopSeconds);
                       }
                   });
}

void BuildPlayerShowcase(engine::Scene& scene) {
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    GameObject* services = World().CreateGameObject("Services", nullptr, &scene);
    services->AddComponent<SoundController>();
    services->AddComponent<TutorialController>();

    stage::AddSun(scene);

    Ground(scene);
    Walls(scene);
    GameObject* guest = Place(scene, "Customers/Customer_2", "Guest", kGuestAt);
    // Place can return null, so the guest is turned only if it was created.
    if (guest) guest->transform().SetEulerAngles({0, 200, 0});
    GameObject* lamp = Place(scene, "Props/Outdoors/LampPost", "Lamp", kLampAt);
    Place(scene, "Props/Outdoors/Bench", "Bench", {-3.5f, 0, -7.8f});
    Place(scene, "Props/Outdoors/Bush", "Bush", {4.8f, 0, -7.8f});
    Place(scene, "Props/Outdoors/FlowerBed", "Flowers", {4.5f, 0, 7.8f});
    GameObject* balloon = Balloon(scene);

    engine::VariableJoystick* stick = PlayerTemplate::BuildStick(scene);
    MainCharactersStateManager* player = PlayerTemplate::Spawn(scene, kPlayerStart, stick);
    // The cameras need the player's object, so without one the scene stays a plain set with no
    // cameras, buttons or navigation bake.
    if (!player) return;
    const GameCameras cameras = BuildGameCameras(scene, player->gameObject());
    Buttons(scene, cameras, guest, lamp, balloon);
    // Added after the ground and walls, whose sources the bake needs.
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<PlayerShowcaseNavBaker>();
}

}  // namespace

void RegisterPlayerShowcaseScene() {
    engine::SceneManager::Register(kPlayerShowcaseScene, BuildPlayerShowcase);
}

}  // namespace content
