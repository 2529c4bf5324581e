/*
 * Drives a staff member between shelf, stalls and home through its list of missions.
 * CheckingBackpack makes the decisions from two things, whether the backpack is empty and what the
 * current mission is; WorkLoop calls it at intervals and NextMission calls it too.
 * CheckFillStateController turns a stall into a mission, and WalkToMission walks to whatever
 * mission is current. A CHANGE_STATE_SLOT notice drops the mission if it names the same object.
 */
#include "world/staff/CleaningStaff.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/World.h"
#include "world/rooms/FillToaletDestination.h"
#include "world/rooms/ObjectiveLoaderDestination.h"
#include "world/rooms/SlotMachineManagerController.h"
#include "world/rooms/ToaletStateController.h"
#include "world/staff/BackpackController.h"
#include "world/staff/CleaningStaffStateController.h"
#include "world/staff/StaffWalk.h"

namespace {

// Adding and removing the observer must name the same object and method, so both build the
// callback here.
Observer::CallBackObserver RefillCallback(CleaningStaff* staff) {
    return Observer::Bind(staff, &CleaningStaff::CheckFillObject);
}

}  // namespace

void CleaningStaff::Start() {
    npcCharacter = CharacterState();
    // Home is wherever the staff member stands when it starts; WalkHome is given this point when
    // there is nothing to refill.
    startPosition = transform().position();
    MoveController();
    Observer::Instance().AddObserver(ObserverKey::CHANGE_STATE_SLOT, RefillCallback(this));
    StartRoutine(WorkLoop());
}

void CleaningStaff::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_STATE_SLOT, RefillCallback(this));
}

ObjectiveLoaderDestination* CleaningStaff::Shelf() {
    if (!objectiveLoaderDestination)
        objectiveLoaderDestination = engine::World::Current()->FindObjectOfType<ObjectiveLoaderDestination>();
    return objectiveLoaderDestination.Get();
}

BackpackController* CleaningStaff::Backpack() {
    if (!backpackController)
        backpackController = gameObject().GetComponentInChildren<BackpackController>(true);
    return backpackController.Get();
}

CleaningStaffStateController* CleaningStaff::StateController() {
    if (!cleaningStaffStateController)
        cleaningStaffStateController = gameObject().GetComponent<CleaningStaffStateController>();
    return cleaningStaffStateController.Get();
}

engine::Routine CleaningStaff::WorkLoop() {
    for (;;) {
        // The wait comes first, so the loop's first decision falls one full interval after Start.
        co_await engine::Seconds(kDecideSeconds);
        CheckingBackpack();
    }
}

void CleaningStaff::PushMission(engine::GameObject* target) {
    NPCMission::PushMission(target);
}

void CleaningStaff::NextMission() {
    CheckingBackpack();
}

void CleaningStaff::CheckFillObject(const Observer::Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so the payload has to hold exactly an engine::GameObject* to have an effect.
    const auto* spot = std::any_cast<engine::GameObject*>(&payload);
    if (spot && *spot && GetMission() == *spot) PopMission();
}

void CleaningStaff::CheckingBackpack() {
    BackpackController* backpack = Backpack();
    if (!backpack) return;
    ObjectiveLoaderDestination* shelf = Shelf();
    engine::GameObject* mission = GetMission();
    if (mission) {
        // A refill spot is deactivated when its stall becomes usable, which makes an inactive
        // mission an outdated one. The pass ends after the pop, so the pointer read above is not
        // used again.
        if (!mission->activeInHierarchy()) {
            PopMission();
            return;
        }
        if (shelf && mission == &shelf->gameObject()) {
            // On the way to the shelf, or being loaded there.
            if (backpack->IsEmpty() || shelf->IsServing(*this)) return;
        }
    }
    if (backpack->IsEmpty()) {
        if (!shelf) return;
        // A stall with nothing left to give it: the shelf first.
        if (mission) {
            PopMission();
            return;
        }
        PushMission(&shelf->gameObject());
        WalkToMission();
        return;
    }
    CheckFillStateController();
    // The mission is read afresh because the call above may just have added one, which the local
    // variable would not show.
    if (!GetMission()) {
        staff::WalkHome(*this, startPosition);
        return;
    }
    WalkToMission();
}

void CleaningStaff::WalkToMission() {
    engine::GameObject* mission = GetMission();
    if (!mission) return;
    engine::Ref<CleaningStaff> self(this);
    staff::WalkTo(*this, staff::ZonePosition(*mission), [self] {
        CleaningStaff* live = self.Get();
        if (!live) return;
        // The mission may have changed during the walk, so the current one is looked up on
        // arrival; an active one is kept.
        engine::GameObject* current = live->GetMission();
        if (current && !current->activeInHierarchy()) live->PopMission();
    });
}

void CleaningStaff::CheckFillStateController() {
    // A staff member with any errand claims nothing, which keeps it from reserving a second stall.
    if (HasMissions()) return;
    auto* registry = SingletonSceneScript<SlotMachineManagerController>::TryInstance();
    if (!registry) return;
    ToaletStateController* stall = registry->GetNearSlotMachine(gameObject(), npcCharacter.Get());
    if (!stall) return;
    // Setting the character makes the stall's IsFree() false, which reserves it during the walk.
    // ChangeAvailableToalet and ChangeFillToalet clear it again.
    stall->character = npcCharacter;
    if (FillToaletDestination* refill = stall->FillToaletDestination()) PushMission(&refill->gameObject());
}
