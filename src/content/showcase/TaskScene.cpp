/*
 * Sets up a guest room with three messes and a storage shelf with two empty places, then hires one
 * worker for each. Task components on the spots are listed in their room or shelf, and the workers
 * are bound to those by room id. Two buttons start the work by making the room dirty or the shelf
 * empty, and a board on the screen polls rooms and workers every frame. Order matters: the task
 * managers are created before the rooms, and a worker's body stays inactive until its job and
 * assigned room are set.
 */
#include "content/showcase/TaskScene.h"

#include <fmt/format.h>

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/SpotWiring.h"
#include "content/props/models/Clutter.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Furniture.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/KitStage.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "world/staff/tasks/CleanLoaderDestination.h"
#include "world/staff/tasks/FillObjectiveDestination.h"
#include "world/staff/tasks/NPCAction.h"
#include "world/staff/tasks/NPCWorker.h"
#include "world/staff/tasks/ZKRoomController.h"
#include "world/states/Equipment.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"
#include "world/states/NPCState.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

const Vec3 kRoomAt{-2.8f, 0, 5.5f};
const Vec3 kShelfAt{3.4f, 0, 5.5f};
const Vec3 kAttendantStart{-4, 0, 0.5f};
const Vec3 kLoaderStart{4, 0, 0.5f};
// Floor zone shared by the cleaning and filling spots.
constexpr engine::Vec2 kSpotZone{1.5f, 1.5f};
// Radius and height serve both the trigger capsule and the navigation agent, so the body that
// touches spots and the one that plans paths stay the same size.
constexpr float kStaffRadius = 0.4f;
constexpr float kStaffHeight = 2;
constexpr float kCleanSeconds = 2.5f;
constexpr float kFillSeconds = 2;

// Dereferences the current world unchecked, so one must exist before any builder here is called.
engine::World& World() {
    return *engine::World::Current();
}

// Reads the room, the shelf and the staff out in the top panel.
class TaskSceneBoard : public engine::Component {
  public:
    engine::Ref<ZKRoomController> room;
    engine::Ref<ZKActionRoomController> shelf;
    engine::Ref<NPCCleaner> attendant;
    engine::Ref<NPCFillLoad> loader;
    engine::Ref<engine::Text> roomText;
    engine::Ref<engine::Text> shelfText;

    // Each line of text is refreshed only while all the references it needs are alive. If one goes
    // away, the last text stays on the board instead of being read from a dead object.
    void Update() override {
        if (roomText && room && attendant)
            roomText->text =
                fmt::format("Room 1: {}   Attendant: {}", room->IsAvailable() ? "ready" : "needs cleaning",
                            attendant->CheckHasTask() ? "working" : "idle");
        if (shelfText && shelf && loader) {
            int empty = 0;
            // Counts the tasks that exist and are not completed; a null entry adds nothing. With
            // one of two places still open the board says "1 to fill", and at 0 it says "stocked".
            for (const auto& task : shelf->fillTasks) empty += task && !task->CheckCompleted() ? 1 : 0;
            shelfText->text = fmt::format("Shelf: {}   Loader: {}",
                                          empty == 0 ? "stocked" : fmt::format("{} to fill", empty),
                                          loader->CheckHasTask() ? "working" : "idle");
        }
    }
};

// A staff member: the model of `job` under a root with a trigger capsule tagged `tag`, a
// navigation agent, the mover, the states the actions ask for and the character.
GameObject& AddStaff(engine::Scene& scene, const std::string& job, const std::string& tag, Vec3 at) {
    GameObject* root = World().CreateGameObject(job, nullptr, &scene);
    // Stays off until HireWorker has added the worker and its action, so no component wakes before
    // the set is complete.
    root->SetActive(false);
    root->SetTag(tag);
    root->transform().SetPosition(at);
    if (const engine::Blueprint* model = engine::BlueprintLibrary::Load("Staff/" + job))
        World().Instantiate(*model, &root->transform());
    auto* body = root->AddComponent<engine::CapsuleCollider>();
    body->SetRadius(kStaffRadius);
    body->SetHeight(kStaffHeight);
    // Half the height, 1, puts the capsule between 0 and 2 with the root at the feet.
    body->SetCenter({0, kStaffHeight / 2, 0});
    body->SetIsTrigger(true);
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->radius = kStaffRadius;
    agent->height = kStaffHeight;
    agent->acceleration = 20;
    // The mover is told to change states by itself, so the state children below have to be there
    // before the body wakes.
    root->AddComponent<NPCMoveController>()->isAutoChangeState = true;
    GameObject& states = Child(*root, "States");
    Child(states, "Idle").AddComponent<NPCStandingState>();
    Child(states, "Move").AddComponent<NPCWalkingState>();
    // Both jobs get this state, the loader included, because the body is built the same way for
    // either.
    Child(states, "CleanTrash").AddComponent<NPCCleanTrashState>();
    root->AddComponent<NPCCharacter>();  // last: it collects the states above when it wakes
    return *root;
}

// Creates the marked zone, then wires the behaviour given as Spot onto it with its working time.
// The result is the behaviour, not the object, so callers can go on to set its tags.
template <typename Spot>
Spot& AddTaskSpot(GameObject& parent, const std::string& name, Vec3 at, Paint fill, float seconds) {
    GameObject& spot = AddSpot(parent, {.name = name, .position = at, .zone = kSpotZone, .fill = fill});
    spot.SetActive(false);  // done: the room starts ready
    return WireSpot<Spot>(spot, seconds);
}

// Returns the room by reference for the board, the button and the worker's setup. The positions
// inside are relative to the root: the first mess at (-1.5, 0, -0.9) lands at (-4.3, 0, 4.6) in
// the world.
ZKRoomController& BuildGuestRoom(engine::Scene& scene) {
    GameObject* root = World().CreateGameObject("Room_1", nullptr, &scene);
    root->transform().SetPosition(kRoomAt);
    // Raised by 0.01 so the rug does not flicker against the ground, and excluded from shadow
    // casting since it lies flat.
    Model(Child(*root, "Floor", {.position = {0, 0.01f, 0}}), "Tasks/RoomRug", [](MeshBuilder& b) {
        Add(b, Rug{.size = {5, 5.6f}, .field = Paint::Sky, .stripe = Paint::SkyDark});
    }).castShadows = false;
    GameObject& bed = Child(*root, "Bed", {.position = {0, 0, 1.6f}});
    Model(bed, "Tasks/Bed", [](MeshBuilder& b) { Add(b, Bed{}); });
    // The box is 1 high and centred at 0.5, so it rests on the floor and covers the bed as an
    // obstacle.
    Solid(bed, {2.1f, 1, 2.9f}, {0, 0.5f, 0});
    auto* room = root->AddComponent<ZKRoomController>();
    // Must equal the id given to HireWorker, which is how the attendant is assigned here.
    room->id = RoomIDEnum::Room_1;
    // The folded towels on the pillow say the bed is made: the room's sleep task.
    GameObject& towels = Child(*root, "MadeBed", {.position = {0, 0.62f, 1.2f}});
    Model(towels, "Tasks/Towels", [](MeshBuilder& b) { Add(b, Tidy{.kind = TidyKind::Towels}); });
    room->sleepTask = towels.AddComponent<ZKNPCSleepTask>();

    const std::pair<Vec3, TrashKind> messes[] = {{{-1.5f, 0, -0.9f}, TrashKind::Paper},
                                                 {{1.5f, 0, -0.9f}, TrashKind::Clothes},
                                                 {{0, 0, -2}, TrashKind::Dishes}};
    int index = 0;
    for (const auto& [at, kind] : messes) {
        // The counter goes up before it is used, so the names run from Mess1 to Mess3.
        auto& spot = AddTaskSpot<CleanLoaderDestination>(*root, fmt::format("Mess{}", ++index), at,
                                                         Paint::Sunflower, kCleanSeconds);
        // Names who may work the spot. The attendant's body is tagged with the same constant in
        // BuildTaskScene, and a body with a tag outside this list would not match.
        spot.tags = {CleanLoaderDestination::kPlayerTag, CleanLoaderDestination::kAttendantTag};
        // The same constant is also passed to the wiring above; change both together so the spot
        // has one duration.
        spot.cleanSeconds = kCleanSeconds;
        // An ordinary copy for the lambda to capture, since structured bindings cannot be captured
        // before C++20.
        const TrashKind trash = kind;
        // The kind's number is part of the model name, so paper, clothes and dishes do not share
        // one name for different shapes.
        Model(Child(spot.gameObject(), "Trash", {.position = {0.3f, 0, 0.3f}}),
              fmt::format("Tasks/Trash/{}", static_cast<int>(trash)),
              [trash](MeshBuilder& b) { Add(b, Trash{.kind = trash}); });
        // Listing the task in the room is what makes the mess part of it; a spot left out would
        // not be among the room's clean tasks.
        room->cleanTasks.emplace_back(spot.gameObject().AddComponent<NPCCleanTask>());
    }
    return *room;
}

// Mirrors the guest room with fill tasks in place of clean tasks. The places stand in front of the
// shelf: their centres are at z -0.6, while the solid box starts at 1.4 - 0.35 = 1.05, leaving
// room to stand.
ZKActionRoomController& BuildShelf(engine::Scene& scene) {
    GameObject* root = World().CreateGameObject("Storage_1", nullptr, &scene);
    root->transform().SetPosition(kShelfAt);
    GameObject& shelfModel = Child(*root, "Shelf", {.position = {0, 0, 1.4f}});
    Model(shelfModel, "Tasks/Shelf", [](MeshBuilder& b) { Add(b, SupplyShelf{.size = {2.6f, 1.6f, 0.7f}}); });
    Solid(shelfModel, {2.6f, 1.6f, 0.7f}, {0, 0.8f, 0});
    auto* shelf = root->AddComponent<ZKActionRoomController>();
    shelf->id = RoomIDEnum::Storage_1;
    // Index 0 gives EmptyPlace1 at x -0.8 and index 1 gives EmptyPlace2 at x 0.8, either side of
    // the shelf's middle.
    for (int index = 0; index < 2; ++index) {
        auto& spot = AddTaskSpot<FillObjectiveDestination>(*root, fmt::format("EmptyPlace{}", index + 1),
                                                           {index == 0 ? -0.8f : 0.8f, 0, -0.6f}, Paint::Mint,
                                                           kFillSeconds);
        // The first tag is a plain literal that has to match the one given to AddStaff for the
        // loader, letter for letter.
        spot.tags = {"Cleaning Staff", FillObjectiveDestination::kPlayerBodyTag};
        Model(Child(spot.gameObject(), "Crate", {.position = {0, 0, 0.55f}}), "Tasks/EmptyCrate",
              [](MeshBuilder& b) { Add(b, SupplyCrate{}); });
        shelf->fillTasks.emplace_back(spot.gameObject().AddComponent<NPCFillTask>());
    }
    return *shelf;
}

// Expects a body from AddStaff that is still inactive. Worker and Action must belong together, as
// NPCCleaner does with NPCCleanAction. Activation comes last, so the worker wakes with its room
// assigned and its action already among its children.
template <typename Worker, typename Action>
Worker& HireWorker(GameObject& staff, RoomIDEnum room) {
    auto* worker = staff.AddComponent<Worker>();
    worker->assignedRooms = {room};
    Child(staff, "Action").AddComponent<Action>();
    staff.SetActive(true);
    return *worker;
}

void BuildTaskScene(engine::Scene& scene) {
    KitStage stage = BuildKitStage(scene, {.playerStart = {0, 0.05f, -1}, .cameraOffset = {0, 23, -16}});
    // The managers exist before any room, spot or worker is built, so those can find them whenever
    // they wake.
    World().CreateGameObject("CleanTasks", nullptr, &scene)->AddComponent<CleanObjectiveTaskManager>();
    World().CreateGameObject("FillTasks", nullptr, &scene)->AddComponent<FillObjectiveTaskManager>();
    ZKRoomController& room = BuildGuestRoom(scene);
    ZKActionRoomController& shelf = BuildShelf(scene);

    GameObject& attendantBody =
        AddStaff(scene, "RoomAttendant", CleanLoaderDestination::kAttendantTag, kAttendantStart);
    auto& attendant = HireWorker<NPCCleaner, NPCCleanAction>(attendantBody, RoomIDEnum::Room_1);
    GameObject& loaderBody = AddStaff(scene, "ToiletSupplier", "Cleaning Staff", kLoaderStart);
    auto& loader = HireWorker<NPCFillLoad, NPCFillAction>(loaderBody, RoomIDEnum::Storage_1);

    engine::Transform* top = &stage.screen->transform();
    engine::Image* board =
        screen::Panel("Board", top, {0.5f, 1}, {0, -110}, {1000, 170}, Palette::Color(Paint::SkyDark));
    // The board component is added bare and filled in right after; its null checks cover any
    // reference not yet set.
    auto* reader = stage.screen->AddComponent<TaskSceneBoard>();
    reader->room = &room;
    reader->shelf = &shelf;
    reader->attendant = &attendant;
    reader->loader = &loader;
    // The labels start empty and get their text from the board's Update. Their centres are 72
    // apart and each is 64 high, so the two lines do not overlap.
    reader->roomText =
        screen::Label("RoomState", &board->transform(), {0.5f, 0.5f}, {0, 36}, {960, 64}, "", 42);
    reader->shelfText =
        screen::Label("ShelfState", &board->transform(), {0.5f, 0.5f}, {0, -36}, {960, 64}, "", 42);
    // The button handlers run long after this function returns, so they capture these references
    // by value; capturing the locals by reference would leave them dangling. The check inside
    // makes a press do nothing once the room or shelf is gone.
    engine::Ref<ZKRoomController> roomRef = &room;
    engine::Ref<ZKActionRoomController> shelfRef = &shelf;
    screen::Button("MessUp", top, {0.5f, 0}, {-250, 120}, {440, 130}, Palette::Color(Paint::Coral),
                   "Mess up room", [roomRef] {
                       if (roomRef) roomRef->ChangeRoomToDirty();
                   });
    // The centres are 500 apart and each button is 440 wide, which leaves a gap of 60 between
    // them.
    screen::Button("EmptyShelf", top, {0.5f, 0}, {250, 120}, {440, 130}, Palette::Color(Paint::Mint),
                   "Empty shelf", [shelfRef] {
                       if (shelfRef) shelfRef->ChangeRoomToFill();
                   });
}

}  // namespace

// Ties the scene name to its builder; the stage, staff and board are made when that builder runs.
void RegisterTaskScene() {
    engine::SceneManager::Register(kTaskScene, BuildTaskScene);
}

}  // namespace content
