/*
 * Sets up a playable scene from the game's own room templates: the services first, then sun and
 * ground, the two rooms, the player's character and last the navigation. The ground is drawn as
 * one model, while walking and collision use separate boxes whose tops both lie at height 0. The
 * rooms count as bought through a small component on the services object, which raises their level
 * in the save when it starts.
 */
#include "content/showcase/CarParkScene.h"

#include "content/cast/PlayerTemplate.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Pieces.h"
#include "content/progression/SideRoomTemplates.h"
#include "content/props/PropKit.h"
#include "content/props/models/Scenery.h"
#include "content/scenes/GameCameras.h"
#include "content/scenes/NavBaker.h"
#include "content/showcase/StageParts.h"
#include "core/bus/ObjectPool.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"
#include "world/money/MoneyManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFloor = 90;  // metres across
constexpr float kRoadZ = -10;
constexpr float kRoadWidth = 6;
const Vec3 kParking{-9, 0, 0};
const Vec3 kStand{16, 0, 0};
// On the pavement: x 10 lies within its 48 metres (-24 to 24) and z is the pavement's own line, so
// the player starts on walkable ground.
const Vec3 kPlayerStart{10, 0.05f, -5.5f};
// The pavement along the road that joins the two rooms' grounds.
constexpr float kPavementZ = -5.5f;
const engine::Vec2 kPavement{48, 4};

engine::World& World() {
    return *engine::World::Current();
}

// Marks both rooms bought as the scene starts, as a purchase would: the level is saved and
// announced, which is what lets the cars come.
class BoughtSideRooms : public engine::Component {
  public:
    void Start() override {
        GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
        if (!saves || !saves->ObjectInformationLocalData()) return;
        // A level is raised only from below 1, so a save that already holds a higher one keeps it
        // and a second start changes nothing.
        for (const char* id : {"Parking_1", "IceCream_1"})
            if (saves->ObjectInformationLocalData()->GetObjectInformation(id).level < 1)
                saves->ObjectInformationLocalData()->ChangedObjectLevel(id, 1, 0);
    }
};

void BuildGround(engine::Scene& scene) {
    GameObject* ground = World().CreateGameObject("Ground", nullptr, &scene);
    Model(
        *ground, "CarParkScene/Ground",
        [](MeshBuilder& b) {
            b.Add(RoundedBox{.size = {kFloor, 0.4f, kFloor}, .radius = 0.1f}, Paint::Lawn,
                  {.position = {0, -0.3f, 0}});
            Add(b, Road{.length = kFloor, .width = kRoadWidth}, {.position = {0, 0, kRoadZ}});
            // The path's length is its z size, so the pavement's two sizes are swapped here and
            // the turn by 90 degrees lays the 48 metres along x, as the walkable box below has
            // them.
            Add(b, Path{.size = {kPavement.y, kPavement.x}},
                {.position = {0, 0.002f, kPavementZ}, .rotation = {0, 90, 0}});
            for (const Vec3 at :
                 {Vec3{-30, 0, 7}, Vec3{-22, 0, 9}, Vec3{10, 0, 6}, Vec3{22, 0, 4}, Vec3{29, 0, 8}})
                Add(b, Tree{}, {.position = at});
            for (const Vec3 at : {Vec3{-25, 0, -2}, Vec3{12, 0, 3}, Vec3{20, 0, -2}})
                Add(b, Bush{.radius = 0.6f, .flower = Paint::Blush}, {.position = at});
        },
        true);
    GameObject* pavement = World().CreateGameObject("Pavement", &ground->transform());
    pavement->transform().SetPosition({0, 0, kPavementZ});
    // Centred at -0.06 and 0.12 thick, so its top is at 0, level with the top of the ground's
    // collider (-0.5 + 0.5). Across the road's direction it reaches from z -7.5 to -3.5.
    pavement->AddComponent<engine::NavMeshSource>()->SetBox({0, -0.06f, 0},
                                                            {kPavement.x, 0.12f, kPavement.y});
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->SetSize({kFloor, 1, kFloor});
    box->SetCenter({0, -0.5f, 0});
}

GameObject* Build(engine::Scene& scene, const char* path, const Vec3& at) {
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
    // A template that isn't found leaves its room out, and the rest of the scene is still built.
    if (!blueprint) return nullptr;
    GameObject* room = World().Instantiate(*blueprint, nullptr, &scene);
    room->transform().SetPosition(at);
    return room;
}

void BuildCarPark(engine::Scene& scene) {
    GameObject* services = stage::AddInnServices(scene);
    services->AddComponent<MoneyManager>()->moneyCurrencyBlueprint =
        engine::BlueprintLibrary::Load("Props/Cash/Bill");

    stage::AddSun(scene);
    BuildGround(scene);

    services->AddComponent<BoughtSideRooms>();
    Build(scene, kParkingTemplate, kParking);
    Build(scene, kIceCreamTemplate, kStand);

    stage::AddInnkeeper(scene, kPlayerStart);
    // Comes last, when the pavement's walkable box and both rooms are already in the scene.
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<NavBaker>();
}

}  // namespace

void RegisterCarParkScene() {
    engine::SceneManager::Register(kCarParkScene, BuildCarPark);
}

}  // namespace content
