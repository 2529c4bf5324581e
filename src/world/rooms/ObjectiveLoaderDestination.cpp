/*
 * Loads cleaning staff at the storage shelf, one supply item per full ring. Staff reach OnLoader
 * through the zone or through CheckingLoader, which walks the list that ChangeObjectInformation
 * rebuilds. EndObjectiveLoader hands over the item and calls OnLoader again until the backpack is
 * full, so npc stays set for the whole load and must be cleared at its end. Tutorial hints run
 * beside this on delayed calls that check the tutorial step again before they show anything.
 */
#include "world/rooms/ObjectiveLoaderDestination.h"

#include <glm/geometric.hpp>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/assets/Localization.h"
#include "engine/scene/World.h"
#include "player/camera/ViewrigDirectionController.h"
#include "screens/tutorial/TutorialController.h"
#include "world/rooms/SlotMachineManagerController.h"
#include "world/rooms/ToaletController.h"
#include "world/rooms/ToaletStateController.h"
#include "world/staff/BackpackController.h"
#include "world/staff/CleaningStaff.h"
#include "world/staff/PlayerLoaderDestination.h"
#include "world/staff/SupplyItem.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"

namespace {

constexpr int kStallsOfFirstBlock = 3;
// An index counted from zero, so this is the second stall.
constexpr int kShownStall = 1;

TutorialController* Tutorial() {
    return SingletonSceneScript<TutorialController>::TryInstance();
}

BackpackController* BackpackOf(const engine::Collider& who) {
    return who.gameObject().GetComponentInChildren<BackpackController>();
}

// The stalls of the first toilet block, in order; empty without one.
std::vector<ToaletStateController*> FirstBlockStalls() {
    std::vector<ToaletStateController*> stalls;
    auto* registry = SingletonSceneScript<SlotMachineManagerController>::TryInstance();
    if (!registry || registry->SlotMachines().empty()) return stalls;
    ToaletController* block = registry->SlotMachines().front().Get();
    if (!block) return stalls;
    // A stall that no longer exists is kept as a null entry, so positions stay true to the block's
    // order and callers must test the entries they use.
    for (const auto& stall : block->ToaletControllers()) stalls.push_back(stall.Get());
    return stalls;
}

}  // namespace

void ObjectiveLoaderDestination::Start() {
    TimingObjectiveDestination::Start();
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::ADD_SLOT_ROOM,
                    Observer::Bind(this, &ObjectiveLoaderDestination::UnlockRoom));
    bus.AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                    Observer::Bind(this, &ObjectiveLoaderDestination::ChangeTutorialIndex));
    bus.AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                    Observer::Bind(this, &ObjectiveLoaderDestination::ChangeObjectInformation));
    StartRoutine(CheckingLoader());
    // Takes the staff list for the first time; until this or a CHANGE_OBJECT_INFORMATION message
    // has run, CheckingLoader has nobody to look at.
    DelayedCall(kFirstLookSeconds, [this] { ChangeObjectInformation({}); });
}

void ObjectiveLoaderDestination::OnDestroy() {
    // Each observer is removed with the same key, object and method it was added with in Start;
    // one left behind would leave the bus with a binding to a destroyed shelf.
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::ADD_SLOT_ROOM,
                       Observer::Bind(this, &ObjectiveLoaderDestination::UnlockRoom));
    bus.RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                       Observer::Bind(this, &ObjectiveLoaderDestination::ChangeTutorialIndex));
    bus.RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                       Observer::Bind(this, &ObjectiveLoaderDestination::ChangeObjectInformation));
}

void ObjectiveLoaderDestination::UnlockRoom(const Observer::Payload&) {
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(true);
}

bool ObjectiveLoaderDestination::IsServing(const CleaningStaff& staff) const {
    const engine::Collider* served = npc.Get();
    // The served one is held as a collider and the staff member is another component, so the two
    // are compared by their game object.
    return served && &served->gameObject() == &staff.gameObject();
}

void ObjectiveLoaderDestination::ChangeObjectInformation(const Observer::Payload&) {
    // Rebuilt from nothing, so staff who left the scene drop out and nobody is listed twice.
    cleaningStaffs.clear();
    for (CleaningStaff* staff : engine::World::Current()->FindObjectsOfType<CleaningStaff>())
        cleaningStaffs.emplace_back(staff);
    TutorialController* tutorial = Tutorial();
    if (!tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::UnlockStorage)) return;
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    if (!saves || saves->ObjectInformationLocalData()->GetObjectInformation(kFirstToiletId).level <= 0)
        return;
    DelayedCall(kHintDelaySeconds, [this] { ShowStorageHint(); });
}

void ObjectiveLoaderDestination::ShowStorageHint() {
    TutorialController* tutorial = Tutorial();
    // Asked again because the step may have been passed during the delay before this call.
    if (!tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::UnlockStorage)) return;
    // The shelf only serves staff; the player takes supplies at the pick-up beside it, so the
    // hints point there when the storage has one.
    engine::GameObject* target = &GetObjectiveLoaderTransform().gameObject();
    if (engine::Transform* storage = transform().parent())
        if (auto* pickUp = storage->gameObject().GetComponentInChildren<PlayerLoaderDestination>())
            target = &pickUp->GetObjectiveLoaderTransform().gameObject();
    const engine::Vec3 at = target->transform().position();
    tutorial->ShowTopGameObjTutorial({at.x, kHandHeight, at.z}, PopupPositionType::Top, false, false,
                                     kHandScale);
    if (auto* tours = SingletonSceneScript<ViewrigDirectionController>::TryInstance()) {
        const std::vector<ToaletStateController*> stalls = FirstBlockStalls();
        // The size is tested before the index: a block with one stall gives 1 > 1, which is false,
        // and the tour then goes to the supplies alone.
        if (stalls.size() > kShownStall && stalls[kShownStall])
            tours->PushPosition(stalls[kShownStall]->gameObject(), kTourFieldOfView);
        tours->PushPosition(*target, kTourFieldOfView);
    }
    // Held as a reference, since the target may be gone when the bubble is due; the texts are then
    // shown without the arrow.
    engine::Ref<engine::GameObject> pointAt(target);
    DelayedCall(kBubbleDelaySeconds, [pointAt] {
        TutorialController* live = Tutorial();
        if (!live || !live->CheckTutorial(TutorialIndexEnum::UnlockStorage)) return;
        live->ShowPopupTutorial(engine::Localization::Translate("tutorial/unlocktitlestorage"),
                                PopupPositionType::Top, false);
        if (engine::GameObject* arrowTo = pointAt.Get())
            live->ShowMissionDirection(arrowTo, kArrowHideDistance);
        live->ShowPlayerTutorial(engine::Localization::Translate("tutorial/getcoin"));
    });
}

engine::Routine ObjectiveLoaderDestination::CheckingLoader() {
    for (;;) {
        const engine::Vec3 zone = GetObjectiveLoaderTransform().position();
        // The loop runs over a copy because ChangeObjectInformation clears and refills the member;
        // if a call below led there, a loop over the member itself would be left with invalid
        // iterators.
        const std::vector<engine::Ref<CleaningStaff>> staffs = cleaningStaffs;
        for (const engine::Ref<CleaningStaff>& entry : staffs) {
            CleaningStaff* staff = entry.Get();
            if (!staff) continue;
            NPCMoveController* mover = staff->MoveController();
            // Both conditions count: a staff member 1.5 m away but still walking has not arrived,
            // nor has one who stopped 2.5 m away.
            const bool arrived = mover && mover->IsEndMove() &&
                                 glm::distance(staff->transform().position(), zone) <= kServeDistance;
            if (arrived && !npc.Get()) {
                if (auto* body = staff->gameObject().GetComponent<engine::Collider>()) {
                    OnLoader(*body);
                    // The pass ends here whether or not OnLoader accepted the staff member; those
                    // later in the list wait for the next pass.
                    break;
                }
            }
            // Also reached by a staff member who has arrived while another is being served.
            if (!staff->HasMissions()) staff->CheckingBackpack();
        }
        co_await engine::Seconds(kCheckSeconds);
    }
}

void ObjectiveLoaderDestination::OnLoader(engine::Collider& other) {
    if (!staff::LoadableBackpack(*this, other, kStaffTag)) return;
    TimingObjectiveDestination::OnLoader(other);
    // EndObjectiveLoader comes through here again for each further item, so these calls must also
    // suit a staff member who is already standing idle.
    if (auto* character = other.gameObject().GetComponent<NPCCharacter>())
        character->ChangeState(ObjectState::Idle);
    if (auto* mover = other.gameObject().GetComponent<NPCMoveController>()) mover->OnStopMove();
}

void ObjectiveLoaderDestination::ResetLoader(engine::Collider& other) {
    if (!other.CompareTag(kStaffTag)) return;
    TimingObjectiveDestination::ResetLoader(other);
}

// Ends one ring and decides whether another follows. With room for three items, the first two
// rings each end in a new OnLoader; the third fills the backpack, which frees the shelf and pops
// the staff member's mission.
void ObjectiveLoaderDestination::EndObjectiveLoader() {
    if (TutorialController* tutorial = Tutorial()) {
        // Comes before the OpenAbilityPopup check below, so that check already sees whatever
        // passing this step changed.
        tutorial->PassTutorial(TutorialIndexEnum::UnlockStorage);
        const std::vector<ToaletStateController*> stalls = FirstBlockStalls();
        // Starts false with fewer than three stalls, so the loop never indexes past the end. When
        // it is still true after the loop, the first three entries are known not to be null, which
        // the arrow below relies on.
        bool allWaiting = stalls.size() >= kStallsOfFirstBlock;
        for (int i = 0; allWaiting && i < kStallsOfFirstBlock; ++i)
            allWaiting = stalls[i] && stalls[i]->isFillState;
        if (tutorial->CheckTutorial(TutorialIndexEnum::OpenAbilityPopup) && allWaiting) {
            tutorial->ShowMissionDirection(&stalls[kShownStall]->gameObject(), kStallArrowHideDistance);
            tutorial->ShowPlayerTutorial(engine::Localization::Translate("tutorial/fill"));
        }
    }
    // The ring is emptied before OnLoader can start it again for the next item.
    EmptyRing();
    engine::Collider* served = npc.Get();
    BackpackController* backpack = served ? BackpackOf(*served) : nullptr;
    if (!backpack || backpack->IsFull()) {
        // CheckingLoader serves someone new only while npc is empty, so it must be released here
        // too, when the carrier is gone or has no room.
        npc = nullptr;
        return;
    }
    engine::GameObject* from = storageLoaderTransform.Get();
    staff::GiveSupplyItem(objectiveObject, from ? from->transform() : transform(), *backpack);
    if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
    if (!backpack->IsFull()) {
        OnLoader(*served);
        return;
    }
    // Cleared before PopMission, so IsServing already answers false if the staff member's next
    // decision asks it.
    npc = nullptr;
    if (auto* staff = served->gameObject().GetComponent<CleaningStaff>()) staff->PopMission();
}
