/*
 * Runs a guest room's cycle by switching its bed, sign, effects and clean spots on and off.
 * ChangeToDirtyRoom sends the guests out and shows the mess a moment later; a finished spot leads
 * to CheckRoomState, and once no spot shows, ChangeToAvailableRoom opens the room and prompts the
 * front desk. A battle result can cut in: a win also ends in ChangeToAvailableRoom, a loss breaks
 * the room. Level and broken flag come from saved progress, while isAvailableRoom and the guest
 * list live here. Delayed steps look their guests and spots up again when they fire.
 */
#include "world/rooms/RoomController.h"

#include "engine/assets/Localization.h"
#include "player/camera/NPCHighlightCamera.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"

#include <algorithm>
#include "world/states/NPCCharacter.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "world/guests/Customer.h"
#include "world/guests/FrontDeskController.h"
#include "world/guests/SpecialRequestManager.h"
#include "world/progression/MainRoomPosition.h"
#include "world/progression/ObjectInformationController.h"
#include "world/rooms/CleanObjectiveDestination.h"
#include "world/rooms/RoomProgress.h"
#include "world/rooms/SleepObjectiveDestination.h"
#include "world/rooms/SpecialObjectiveDestination.h"
#include "world/staff/RoomAttendant.h"

namespace {
constexpr const char* kQuestRoomFreed = "Q_17";
constexpr const char* kQuestRoomCleaned = "Q_3";
constexpr const char* kCleaningHint = "tutorial/cleaning";
constexpr float kFollowTimeScale = 1.5f;
constexpr float kFollowFixedStep = 0.02f;
constexpr float kFollowFieldOfView = 30;    // degrees
constexpr float kCleanHintRealSeconds = 2;  // before the player may walk to the mess
}  // namespace

void RoomController::Start() {
    PlayEffects(unlockParticles);
    for (const engine::Ref<CleanObjectiveDestination>& spot : cleanDestinations) {
        CleanObjectiveDestination* live = spot.Get();
        if (!live) continue;
        live->SetEndLoaderAction([this] { CheckRoomState(); });
        live->gameObject().SetActive(false);
    }
    customer.clear();
    // The payload has to be exactly a RoomController*: RoomsManager::AddRoom reads it with
    // std::any_cast, which does not convert between pointer types.
    Observer::Instance().Notify(ObserverKey::ADD_ROOM, this);
    Observer::Instance().AddObserver(ObserverKey::MONSTER_BATTLE_RESULT,
                                     Observer::Bind(this, &RoomController::BattleResult));
    objectInformation = ReadInformation();
}

void RoomController::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::MONSTER_BATTLE_RESULT,
                                        Observer::Bind(this, &RoomController::BattleResult));
}

// The payload names no room, so a room takes the result as its own when its request spot is
// showing. A payload that is not a bool is ignored.
void RoomController::BattleResult(const std::any& payload) {
    auto* spot = dynamic_cast<SpecialObjectiveDestination*>(specialPosition.Get());
    const bool* win = std::any_cast<bool>(&payload);
    if (!spot || !win || !spot->gameObject().activeSelf()) return;
    if (::RoomActiveEffect* effects = RoomActiveEffect())
        effects->ChangeObjectState(RoomActiveEffect::kSpecialRequestEffect, false);
    // Copied out because the payload need not outlive this call, while the lambda runs two seconds
    // later.
    const bool won = *win;
    engine::Ref<SpecialObjectiveDestination> request = spot;
    DelayedCall(kBattleResultRealSeconds, [this, won, request] {
        if (won) {
            // This resets the bed, and through it the request spot, before the reward is asked
            // for.
            ChangeToAvailableRoom(true);
            if (SpecialObjectiveDestination* live = request.Get()) live->GetReward();
            return;
        }
        if (auto* position = gameObject().GetComponentInParent<MainRoomPosition>()) position->RoomBroken();
        if (ZKParticleController* effect = brokenRoomEffect.Get()) effect->Play();
        if (SpecialObjectiveDestination* live = request.Get()) live->gameObject().SetActive(false);
        if (auto* requests = SingletonSceneScript<SpecialRequestManager>::TryInstance())
            requests->ChangeSpecialRequest();
        customer.clear();
    });
}

ObjectInformationSaveData RoomController::ReadInformation() const {
    if (const auto* progress = gameObject().GetComponentInParent<ObjectInformationController>())
        return ProgressOf(progress);
    return {.level = 1};
}

::RoomDecorator* RoomController::RoomDecorator() {
    if (!roomDecorator) roomDecorator = gameObject().GetComponentInChildren<::RoomDecorator>(true);
    return roomDecorator.Get();
}

::RoomActiveEffect* RoomController::RoomActiveEffect() {
    if (!roomActiveEffect) roomActiveEffect = gameObject().GetComponentInChildren<::RoomActiveEffect>(true);
    return roomActiveEffect.Get();
}

void RoomController::Customer(std::vector<engine::Ref<::Customer>> guests) {
    customer = std::move(guests);
    // The first guest's walk to bed is the tutorial's: the player watches it, a little fast.
    auto* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    if (!tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::FollowCustomer) || customer.empty()) return;
    // ChangeToDirtyRoom lifts this again, two seconds into the CleanRoom hint.
    MainCharactersStateManager::SetIsStopMove(true);
    // At a time scale of 1.5, six seconds of game time pass in four real ones.
    tutorial->ChangeTimeScale(kFollowTimeScale, kFollowFixedStep);
    if (auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance(); camera && customer.front())
        camera->ShowHighlightFoV(&customer.front()->gameObject(), INPCHighlightCamera::kDefaultDuration,
                                 false, kFollowFieldOfView);
}

bool RoomController::IsAvailableRoom() const {
    // The broken flag is read afresh; objectInformation is the copy taken in Start and may be out
    // of date.
    return isAvailableRoom && !ReadInformation().isBroken;
}

int RoomController::RoomLevel() const {
    // ProgressOf gives level -1 when nothing is saved; that and 0 count as level 1, which also
    // makes UsedCleanSpots leave one spot out.
    const int level = ReadInformation().level;
    return level > 0 ? level : 1;
}

engine::GameObject* RoomController::GetSleepPosition() const {
    SleepObjectiveDestination* bed = sleepPosition.Get();
    return bed ? &bed->GetObjectiveLoaderTransform().gameObject() : nullptr;
}

// The guests go idle at once and walk out 0.6 seconds later, on timers of their own. The list is
// emptied straight away, so new guests can be set while the old ones are still leaving.
void RoomController::CustomerMoveOut() {
    for (const engine::Ref<::Customer>& guest : customer) {
        ::Customer* live = guest.Get();
        if (!live) continue;
        if (NPCCharacter* character = live->CharacterState()) character->ChangeState(ObjectState::Idle);
        engine::Ref<::Customer> leaving = live;
        live->DelayedCall(kLeaveDelayRealSeconds, [leaving] {
            if (::Customer* still = leaving.Get()) still->RandomMoveOutAction();
        });
    }
    customer.clear();
}

void RoomController::ChangeToAvailableRoom(bool forceMoveOut) {
    if (forceMoveOut) {
        // Needed when a stay is cut short: Reset empties the ring and hides the guest's request.
        // After cleaning, ChangeToDirtyRoom has already sent the guests out, so callers pass
        // false.
        if (SleepObjectiveDestination* bed = sleepPosition.Get()) bed->Reset();
        CustomerMoveOut();
    }
    // The bed hides itself when its guest makes a special request, so it is shown again for the
    // next guest.
    if (SleepObjectiveDestination* bed = sleepPosition.Get()) bed->gameObject().SetActive(true);
    if (engine::GameObject* sign = roomSign.Get()) sign->SetActive(false);
    isAvailableRoom = true;
    ChangeCleanDestinationStatus(false);
    // Comes after isAvailableRoom is set, so the flag is already true when the desk looks for a
    // room.
    DelayedCall(kDeskRetryRealSeconds, [] {
        if (FrontDeskController* desk = SingletonSceneScript<FrontDeskController>::TryInstance())
            desk->LoaderCustomer();
    });
    if (ZKParticleController* effect = roomCleanedEffect.Get()) effect->Play();
    if (engine::AudioSource* sound = roomCleanedSound.Get()) sound->Play();
}

void RoomController::ChangeToDirtyRoom() {
    if (auto* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
        tutorial && tutorial->CheckTutorial(TutorialIndexEnum::CleanRoom)) {
        tutorial->ShowPlayerTutorial(engine::Localization::Translate(kCleaningHint));
        DelayedCall(kCleanHintRealSeconds, [] {
            MainCharactersStateManager::SetIsStopMove(false);
            if (auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance())
                camera->ResetCamera(true);
        });
    }
    CustomerMoveOut();
    if (engine::GameObject* sign = roomSign.Get()) sign->SetActive(true);
    isAvailableRoom = false;
    DelayedCall(kMessDelayRealSeconds, [this] {
        if (::RoomDecorator* decorator = RoomDecorator()) {
            // All pieces become dirty first and the unused ones are tidied after; the other way
            // round OnDirtyTable would dirty them again. In a level-1 room with four spots
            // UsedCleanSpots is 3, so the loop tidies the type of index 3 alone.
            decorator->OnDirtyTable();
            // Mess whose spot this level does not use stays tidy, or nothing could ever clean it.
            for (size_t i = UsedCleanSpots(); i < cleanDestinations.size(); ++i)
                if (const CleanObjectiveDestination* spot = cleanDestinations[i].Get())
                    decorator->CleanTrash(spot->typeClean);
        }
        ChangeCleanDestinationStatus(true);
    });
    if (::RoomActiveEffect* effects = RoomActiveEffect()) effects->ChangeObjectState(false);
    HandToAttendant();
}

void RoomController::HandToAttendant() {
    if (RoomAttendant* attendant = roomAttendant.Get();
        attendant && attendant->gameObject().activeInHierarchy())
        attendant->AddCleanRoom();
}

// Dirt is judged by what shows, not by a flag: one spot that is active together with its parents
// is enough. Hiding a spot is what counts it as done.
bool RoomController::CheckRoomDirty() const {
    for (const engine::Ref<CleanObjectiveDestination>& spot : cleanDestinations)
        if (const CleanObjectiveDestination* live = spot.Get();
            live && live->gameObject().activeInHierarchy())
            return true;
    return false;
}

void RoomController::OnClean(CleanType type) {
    if (::RoomDecorator* decorator = RoomDecorator()) decorator->CleanTrash(type);
    if (CheckRoomDirty()) return;
    ChangeToAvailableRoom(false);
    Observer::Instance().Notify(kQuestRoomFreed, 1);
}

void RoomController::CheckRoomState() {
    // Looks a tenth of a second after the loader ends rather than inside its callback, so the
    // check sees the spots as they stand once that callback has returned.
    DelayedCall(kCleanCheckRealSeconds, [this] {
        if (CheckRoomDirty()) return;
        if (auto* tutorial = SingletonSceneScript<TutorialController>::TryInstance())
            tutorial->PassTutorial(TutorialIndexEnum::CleanRoom);
        Observer::Instance().Notify(kQuestRoomCleaned, 1);
        ChangeToAvailableRoom(false);
    });
}

size_t RoomController::UsedCleanSpots() const {
    // Four spots give 3 at level 1 and 4 from level 2. An empty list stays at 0, as a size_t taken
    // below zero would wrap round to a huge count.
    size_t count = cleanDestinations.size();
    // A level-1 room has one piece of mess fewer: its last spot is never used.
    if (RoomLevel() == 1 && count > 0) --count;
    return count;
}

void RoomController::ChangeCleanDestinationStatus(bool show) {
    const size_t count = UsedCleanSpots();
    for (size_t i = 0; i < count; ++i)
        if (CleanObjectiveDestination* spot = cleanDestinations[i].Get()) spot->gameObject().SetActive(show);
}

// Order matters: the last entry is the one a level-1 room leaves out, so a newly added spot takes
// over that place. Passing null just drops the entries that have gone.
void RoomController::InitCleanDestination(CleanObjectiveDestination* spot) {
    std::erase_if(cleanDestinations,
                  [](const engine::Ref<CleanObjectiveDestination>& entry) { return !entry; });
    if (!spot) return;
    const bool known =
        std::any_of(cleanDestinations.begin(), cleanDestinations.end(),
                    [spot](const engine::Ref<CleanObjectiveDestination>& e) { return e.Get() == spot; });
    if (!known) cleanDestinations.emplace_back(spot);
    spot->gameObject().SetActive(false);
}

// Unlike ChangeToDirtyRoom, this leaves the guests, the sign and isAvailableRoom as they are,
// dirties no furniture and does not wait.
void RoomController::ChangeStateToDirtyRoom() {
    for (const engine::Ref<CleanObjectiveDestination>& spot : cleanDestinations)
        if (CleanObjectiveDestination* live = spot.Get()) live->gameObject().SetActive(true);
    HandToAttendant();
}

void RoomController::PlayEffects(const std::vector<engine::Ref<ZKParticleController>>& effects) {
    for (const engine::Ref<ZKParticleController>& effect : effects)
        if (ZKParticleController* live = effect.Get()) live->Play();
}
