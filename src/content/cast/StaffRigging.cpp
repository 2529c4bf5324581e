/*
 * Turns a table of job rows into blueprints that each assemble one hired staff member on a root
 * object. Registration hands the blueprint library one builder per row; when a builder runs,
 * RigStaff adds the model, then the body, then the state children and lastly the character with
 * its controller. That order has to stay, because the character looks for its states when it
 * wakes. The builders refer back into the table, so its rows must not move once registered.
 */
#include "content/cast/StaffRigging.h"

#include <functional>
#include <vector>

#include "content/cast/CastControllers.h"
#include "content/cast/CastModels.h"
#include "content/cast/CharacterRig.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "world/staff/BackpackController.h"
#include "world/staff/CleaningStaff.h"
#include "world/staff/CleaningStaffStateController.h"
#include "world/staff/RoomAttendant.h"
#include "world/staff/RoomAttendantStaffStateController.h"
#include "world/states/Equipment.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"
#include "world/states/NPCState.h"

namespace content {
namespace {

using engine::GameObject;

// Shared by the trigger capsule and the navigation agent, so that the size pads sense and the size
// the agent steers with stay equal.
constexpr float kRadius = 0.4f;
constexpr float kHeight = 2;
// Staff at work have the right of way: guests step aside for them, so an attendant and a
// guest meeting in a doorway never wait for each other (guests keep the default 50).
constexpr int kStaffAvoidancePriority = 40;
// Relative to the root, whose origin is at the feet: 0.45 back along z lies just outside the
// capsule's radius of 0.4.
const engine::Vec3 kBackpackAt{0, 1.15f, -0.45f};
constexpr int kBackpackItems = 4;     // rolls a supplier carries
constexpr float kRollHeight = 0.24f;  // one roll in the stack

enum class Job { Attendant, Supplier, Receptionist, Parking, IceCream };

struct JobRow {
    const char* variant;
    const char* model;  // the cast's staff model
    const char* tag;
    Job job;
};

// The static is built on the first call and left unchanged, so references to its rows hold until
// the program exits.
const std::vector<JobRow>& Jobs() {
    static const std::vector<JobRow> rows{
        {"Attendant", "RoomAttendant", RoomAttendant::kTag, Job::Attendant},
        {"Supplier", "ToiletSupplier", CleaningStaff::kTag, Job::Supplier},
        {"Receptionist", "Receptionist", "Receptionist", Job::Receptionist},
        {"Parking", "BoothKeeper", CleaningStaff::kTag, Job::Parking},
        {"IceCream", "CounterKeeper", CleaningStaff::kTag, Job::IceCream},
    };
    return rows;
}

template <typename T>
T* StateChild(GameObject& states, const char* name) {
    return engine::World::Current()->CreateGameObject(name, &states.transform())->AddComponent<T>();
}

void Body(GameObject& root, const char* tag, bool walks) {
    root.SetTag(tag);
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->SetRadius(kRadius);
    body->SetHeight(kHeight);
    // The capsule is centred at half its height, y = 1, so it spans 0 to 2 and stands on the
    // root's origin.
    body->SetCenter({0, kHeight / 2, 0});
    body->SetIsTrigger(true);
    // Standing jobs stop here, with neither agent nor mover.
    if (!walks) return;
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = kRadius;
    agent->height = kHeight;
    agent->acceleration = 20;
    agent->avoidancePriority = kStaffAvoidancePriority;
    root.AddComponent<NPCMoveController>();
}

void RigStaff(GameObject& root, const JobRow& row) {
    // The model is dereferenced at once, so a row must name one that the cast has.
    CharacterRig::Build(root, *CastModels::Character(row.model), CastControllers::Character());
    const bool walks = row.job == Job::Attendant || row.job == Job::Supplier;
    Body(root, row.tag, walks);
    GameObject* states = engine::World::Current()->CreateGameObject("States", &root.transform());
    StateChild<NPCStandingState>(*states, "Idle");
    StateChild<NPCWalkingState>(*states, "Move");
    switch (row.job) {
        case Job::Attendant: {
            StateChild<NPCCleanTableState>(*states, "CleanTable");
            StateChild<NPCCleanTrashState>(*states, "CleanTrash");
            root.AddComponent<RoomAttendant>();
            root.AddComponent<RoomAttendantStaffStateController>();
            return;
        }
        case Job::Supplier: {
            StateChild<NPCCarryIdleState>(*states, "CarryIdle");
            StateChild<NPCCarryWalkState>(*states, "CarryWalk");
            GameObject* pack = engine::World::Current()->CreateGameObject("Backpack", &root.transform());
            pack->transform().SetLocalPosition(kBackpackAt);
            auto* backpack = pack->AddComponent<BackpackController>();
            backpack->SetMaxAmount(kBackpackItems);
            backpack->offsetY = kRollHeight;
            root.AddComponent<CleaningStaff>();
            root.AddComponent<CleaningStaffStateController>();
            return;
        }
        // Receptionist, Parking and IceCream share the plain character and get no state
        // controller. A new job also lands here, and stands still unless it is added to the walks
        // test above.
        default:
            root.AddComponent<NPCCharacter>();
            return;
    }
}

}  // namespace

std::string HiredStaffTemplate(std::string_view variant) {
    return std::string(kHiredStaffPrefix) + std::string(variant);
}

// The lambda's reference binds to the table's element, not to the loop variable, so it is still
// good when a template is built long after this loop.
void RegisterHiredStaffTemplates() {
    for (const JobRow& row : Jobs())
        engine::BlueprintLibrary::Register(HiredStaffTemplate(row.variant),
                                           {row.variant, [&row](GameObject& root) { RigStaff(root, row); }});
}

}  // namespace content
