/*
 * Turns the stick into requests for the next movement state. Each HandleInput compares the stick
 * with rest and asks the player's ChangeState for a successor, so no state switches itself
 * directly. Enter and Exit carry the side effects: start and stop hooks, the walking announcement,
 * footsteps and the clip waits. A transition state ends either by the stick or by a timer as long
 * as the clip, and its Exit cancels that timer so that it cannot fire into a later state.
 */
#include "player/controller/MovementStates.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "engine/scene/GameObject.h"
#include "player/camera/NPCHighlightCamera.h"
#include "player/controller/IStartSomething.h"
#include "player/controller/IStopSomething.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"

namespace {

// The length of the clip the player plays now, in seconds; 0 without one.
float CurrentClipSeconds(MainCharactersStateManager& player) {
    EnumObjectAnimation* facade = player.Animator();
    Animations::Runtime::Common::BaseAnimation* driver = facade ? facade->Animation() : nullptr;
    return driver ? driver->GetAnimationLengthCurrent() : 0.0f;
}

// Runs on entering any walking state here, the start transitions included, so a walk that begins
// with a start clip announces twice: once for the clip and again for Move or CarryWalk. The
// notification goes out before the tutorial check and does not depend on it.
void AnnounceWalking() {
    Observer::Instance().Notify(ObserverKey::CONTINUTE_TIME_INTERSTITIALS);
    auto* tutorial = SingletonSceneScript<TutorialController>::Instance();
    if (!tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::Movement)) return;
    // The first steps end the walk-here hint's camera; the hint's bubble stays.
    if (auto* highlight = SingletonSceneScript<NPCHighlightCamera>::Instance()) highlight->ResetCamera(false);
}

}  // namespace

// A failed cast leaves the binding null and is tried again on the next call, which is why callers
// test the result.
MainCharactersStateManager* PlayerStateBinding::Player(State& state) {
    if (!mainCharacters) mainCharacters = dynamic_cast<MainCharactersStateManager*>(state.characters.Get());
    return mainCharacters.Get();
}

// ---------------------------------------------------------------- standing

IStartSomething* StandingState::StartSomething() {
    // A separate flag is needed because a missing hook is a valid answer; testing the pointers for
    // null would repeat the lookup each time.
    if (!looked_) {
        _startSomething = gameObject().GetComponent<IStartSomething>();
        _stopSomething = gameObject().GetComponent<IStopSomething>();
        looked_ = true;
    }
    return _startSomething;
}

IStopSomething* StandingState::StopSomething() {
    // Called only for its lookup, which fills both hooks, so Exit works even if nothing asked for
    // them before.
    StartSomething();
    return _stopSomething;
}

void StandingState::Enter() {
    Player(*this);
    if (IStartSomething* hook = StartSomething()) hook->OnStartSomething();
}

void StandingState::HandleInput() {
    MainCharactersStateManager* player = Player(*this);
    if (player && !player->IsStickAtRest()) player->ChangeState(ObjectState::Move);
}

void StandingState::Exit() {
    if (IStopSomething* hook = StopSomething()) hook->OnStopSomething();
}

// ---------------------------------------------------------------- walking

void WalkingState::Enter() {
    Player(*this);
    AnnounceWalking();
}

void WalkingState::HandleInput() {
    MainCharactersStateManager* player = Player(*this);
    if (player && player->IsStickAtRest()) player->ChangeState(ObjectState::Idle);
}

void WalkingState::PhysicsUpdate() {
    // Closes half the remaining angle per frame: a gap of 90 degrees becomes 45, then 22.5. The
    // start transitions inherit this, so the body already turns during their clip.
    if (MainCharactersStateManager* player = Player(*this)) player->TurnTowardStick(kTurnFactor);
}

// ---------------------------------------------------------------- carrying

void CarryIdleState::Enter() {
    Player(*this);
    if (auto* hook = gameObject().GetComponent<IStartSomething>()) hook->OnStartSomething();
}

void CarryIdleState::HandleInput() {
    MainCharactersStateManager* player = Player(*this);
    if (player && !player->IsStickAtRest()) player->ChangeState(ObjectState::CarryWalk);
}

void CarryWalkingState::Enter() {
    Player(*this);
    AnnounceWalking();
    // Storing a new handle over a running timer would leave the old footsteps with nothing to stop
    // them.
    CancelTimer(footsteps_);
    // Steps sound 0.1, 0.4, 0.7 seconds after entering, and so on until Exit.
    footsteps_ = InvokeRepeating(
        [] {
            if (auto* sound = SingletonSceneScript<SoundController>::Instance())
                sound->PlaySound(SoundIDEnum::ID_27, kStepVolume);
        },
        kFirstStepSeconds, kStepSeconds);
}

void CarryWalkingState::HandleInput() {
    MainCharactersStateManager* player = Player(*this);
    if (player && player->IsStickAtRest()) player->ChangeState(ObjectState::CarryIdle);
}

void CarryWalkingState::PhysicsUpdate() {
    // With a factor of 1 the body faces the stick within one frame, unlike the gradual turn of
    // empty-handed walking.
    if (MainCharactersStateManager* player = Player(*this)) player->TurnTowardStick(1);
}

void CarryWalkingState::Exit() {
    CancelTimer(footsteps_);
}

// ---------------------------------------------------------------- transitions

void NPCStartMoveState::Enter() {
    WalkingState::Enter();
    MainCharactersStateManager* player = Player(*this);
    if (!player) return;
    // The clip length is read once, on entering. AfterWait is virtual, so the same wait leads to
    // Move or, in the carrying version, to CarryWalk.
    wait_ = Invoke(
        [this] {
            MainCharactersStateManager* owner = Player(*this);
            // If the stick is at rest when the wait ends, nothing is requested here; HandleInput
            // handles the release through OnRest.
            if (owner && !owner->IsStickAtRest()) owner->ChangeState(AfterWait());
        },
        CurrentClipSeconds(*player));
}

void NPCStartMoveState::HandleInput() {
    MainCharactersStateManager* player = Player(*this);
    if (!player || !player->IsStickAtRest()) return;
    // Cancelled before the request, so the wait cannot fire whatever the request leads to.
    CancelTimer(wait_);
    player->ChangeState(OnRest());
}

void NPCStartMoveState::Exit() {
    CancelTimer(wait_);
}

void NPCStopMoveState::Enter() {
    MainCharactersStateManager* player = Player(*this);
    if (!player) return;
    // Needs no stick check: HandleInput leaves through OnStick when the stick moves, and Exit then
    // cancels this wait.
    wait_ = Invoke(
        [this] {
            if (MainCharactersStateManager* owner = Player(*this)) owner->ChangeState(AfterWait());
        },
        CurrentClipSeconds(*player));
}

void NPCStopMoveState::HandleInput() {
    MainCharactersStateManager* player = Player(*this);
    if (player && !player->IsStickAtRest()) player->ChangeState(OnStick());
}

void NPCStopMoveState::Exit() {
    CancelTimer(wait_);
}
