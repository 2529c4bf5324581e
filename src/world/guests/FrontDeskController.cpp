/*
 * Keeps check-ins going at the reception through two flags: hasReception lets the lineups be
 * served, and hasNPCReception keeps it set when the player walks off. Rooms and unlocks arrive
 * through the Observer, while the player comes and goes through the receptionist zone's callbacks.
 * WatchRooms polls the rooms and calls LoaderCustomer, which runs one CheckInPass at a time over
 * the lineups. customerLoaderPositions and lineupControllers are matched by index, so their order
 * must agree.
 */
#include "world/guests/FrontDeskController.h"

#include "screens/tutorial/TutorialController.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/services/VibrateController.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/ReceptionistLoaderDestination.h"
#include "world/progression/UnlockInfo.h"
#include "world/rooms/RoomController.h"

namespace {
constexpr int kVibrateMilliseconds = 50;
constexpr int kVibrateAmplitude = 50;
}  // namespace

void FrontDeskController::Awake() {
    // Rooms announce themselves when they start, which may be before the desk does.
    Observer::Instance().AddObserver(ObserverKey::ADD_ROOM,
                                     Observer::Bind(this, &FrontDeskController::AddRoom));
    Observer::Instance().AddObserver(ObserverKey::UNLOCK_POSITION,
                                     Observer::Bind(this, &FrontDeskController::OnUnlockPosition));
}

void FrontDeskController::Start() {
    if (ObjectiveLoaderPosition* zone = receptionist.Get()) {
        zone->startLoader = [this](engine::Collider& other) { ReceptionistWork(other); };
        zone->stopLoader = [this](engine::Collider& other) { ReceptionistNoWork(other); };
    }
    StartRoutine(WatchRooms());
    // A hire saved earlier is restored here from its level; without save data the desk starts with
    // nobody hired.
    GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
    if (saves && saves->ObjectInformationLocalData() &&
        saves->ObjectInformationLocalData()->GetObjectInformation(kReceptionistId).level > 0)
        HireReceptionist();
}

void FrontDeskController::OnDestroy() {
    // The pairs removed here must match those added in Awake, or a destroyed desk could still be
    // called.
    Observer::Instance().RemoveObserver(ObserverKey::ADD_ROOM,
                                        Observer::Bind(this, &FrontDeskController::AddRoom));
    Observer::Instance().RemoveObserver(ObserverKey::UNLOCK_POSITION,
                                        Observer::Bind(this, &FrontDeskController::OnUnlockPosition));
}

void FrontDeskController::OnUnlockPosition(const std::any& payload) {
    // The receptionist starts serving when hired, not only after the next start.
    const auto* info = std::any_cast<UnlockInfo>(&payload);
    // Once hired, further levels of the same receptionist change nothing here.
    if (info && info->positionID == kReceptionistId && info->level > 0 && !hasNPCReception)
        HireReceptionist();
}

void FrontDeskController::HireReceptionist() {
    hasReception = true;
    hasNPCReception = true;
    LoaderCustomer();
}

void FrontDeskController::AddRoom(const std::any& payload) {
    // The cast yields a pointer to the stored pointer, so both are tested: the first is null for
    // another payload type, the second for a null room.
    if (const auto* room = std::any_cast<RoomController*>(&payload); room && *room)
        roomControllers.emplace_back(*room);
}

RoomController* FrontDeskController::CheckHasRoom() const {
    for (const engine::Ref<RoomController>& room : roomControllers) {
        RoomController* live = room.Get();
        if (live && live->customer.empty() && live->IsAvailableRoom()) return live;
    }
    return nullptr;
}

engine::Routine FrontDeskController::WatchRooms() {
    co_await engine::Seconds(kFirstWatchSeconds);
    for (;;) {
        if (CheckHasRoom()) {
            if (engine::GameObject* sign = noRoomText.Get()) sign->SetActive(false);
            // Called on every tick that finds a free room; a tick that comes during a pass is
            // dropped by isLoading.
            LoaderCustomer();
        } else if (engine::GameObject* sign = noRoomText.Get();
                   sign && !sign->activeSelf() && !signPending_) {
            // Keeps later ticks from queuing a second call. The tick is scaled and the delay is
            // not: at double time scale ticks come every 0.5 real seconds, so one would fall
            // inside the 0.95 s wait.
            signPending_ = true;
            DelayedCall(kSignDelayRealSeconds, [this] {
                signPending_ = false;
                // A room may have come free meanwhile.
                if (engine::GameObject* shown = noRoomText.Get(); shown && !CheckHasRoom())
                    shown->SetActive(true);
            });
        }
        co_await engine::Seconds(kWatchSeconds);
    }
}

void FrontDeskController::LoaderCustomer() {
    if (isLoading) return;
    // Set before the routine starts and cleared at its end, so that passes don't overlap.
    isLoading = true;
    StartRoutine(CheckInPass());
}

engine::Routine FrontDeskController::CheckInPass() {
    for (size_t i = 0; i < lineupControllers.size(); ++i) {
        NPCLineupController* lineup = lineupControllers[i].Get();
        ReceptionistLoaderDestination* spot =
            i < customerLoaderPositions.size() ? customerLoaderPositions[i].Get() : nullptr;
        // hasReception is read at each step, so a player who leaves during the pass stops the
        // lineups still to come. With three lineups a pass takes about 0.6 s.
        if (hasReception && lineup && spot && lineup->IsHasNPCAvailable(1)) spot->StartLoader();
        co_await engine::Seconds(kPassStepSeconds);
    }
    isLoading = false;
}

void FrontDeskController::ReceptionistWork(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    // Reaching the desk is what the walking and desk-focus steps of the tutorial ask.
    if (auto* tutorial = SingletonSceneScript<TutorialController>::TryInstance()) {
        if (tutorial->CheckTutorial(TutorialIndexEnum::FocusFrontDesk) ||
            tutorial->CheckTutorial(TutorialIndexEnum::Movement))
            tutorial->HideMissionDirection();
        tutorial->PassTutorial(TutorialIndexEnum::FocusFrontDesk);
        tutorial->PassTutorial(TutorialIndexEnum::Movement);
    }
    NPCLineupController* lineup = lineupControllers.empty() ? nullptr : lineupControllers.front().Get();
    ReceptionistLoaderDestination* spot =
        customerLoaderPositions.empty() ? nullptr : customerLoaderPositions.front().Get();
    // Serves the first lineup at once, without waiting for the next pass, but only when nobody was
    // serving yet; other lineups wait for CheckInPass.
    if (!hasReception && lineup && spot && lineup->IsHasNPCAvailable(1)) {
        spot->StartLoader();
        DelayedCall(kVibrateDelayRealSeconds, [] {
            if (auto* vibrate = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
                vibrate->Vibrate(kVibrateMilliseconds, kVibrateAmplitude);
        });
    }
    // Set last, because the test above needs the value from before the player arrived.
    hasReception = true;
}

void FrontDeskController::ReceptionistNoWork(engine::Collider& other) {
    // A hired receptionist goes on serving, so the player leaving changes nothing.
    if (!other.CompareTag(kPlayerTag) || hasNPCReception) return;
    hasReception = false;
    ReceptionistLoaderDestination* spot =
        customerLoaderPositions.empty() ? nullptr : customerLoaderPositions.front().Get();
    if (!spot) return;
    // Only the ring's look empties; a check-in under way still completes.
    if (!spot->isLoading)
        if (ObjectiveLoaderProgressController* ring = spot->ProgressController()) ring->Initialize(1, 0, 0);
}
