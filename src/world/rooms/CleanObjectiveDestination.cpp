/*
 * Runs the cleaning of one spot, from a cleaner stepping on it to the room being told. OnLoader
 * sets the ring's duration for the player or an attendant and starts or resumes it;
 * EndObjectiveLoader tidies, releases the cleaner and resets the spot. The collider in npc and the
 * two serving flags tie these calls together: they tell who is cleaning and whether the buzzing
 * belongs to a player still standing there.
 */
#include "world/rooms/CleanObjectiveDestination.h"

#include <algorithm>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/VibrateController.h"
#include "engine/tween/Tweens.h"
#include "world/rooms/RoomController.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"

namespace {

// The configured time replaces the default, then the player's bonus is taken off, and the floor is
// applied last. With 1.5 s and a bonus of 1.4 the result is 0.2, not 0.1; without the floor a
// large bonus could make the time zero or negative.
float PlayerCleanSeconds() {
    float seconds = CleanObjectiveDestination::kDefaultCleanSeconds;
    if (DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
        config && config->NpcDefinitionReader())
        if (auto row = config->NpcDefinitionReader()->GetNpcDefinitionConfig(Characters::kDefaultConfigId))
            seconds = row->cleanDuration;
    if (GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance())
        seconds -= saves->GetPlayerCleanSpeed();
    return std::max(seconds, CleanObjectiveDestination::kMinimumCleanSeconds);
}

}  // namespace

void CleanObjectiveDestination::OnLoader(engine::Collider& other) {
    // An attendant at work locks the spot until the clean ends. A player doesn't, so an attendant
    // may still take over.
    if (servedByAttendant_) return;
    const bool player = other.CompareTag(kPlayerTag);
    if (!player && !other.CompareTag(kAttendantTag)) return;
    ObjectiveLoaderProgressController* ring = progressController.Get();
    if (!ring) return;

    NPCCharacter* attendant = player ? nullptr : other.gameObject().GetComponentInChildren<NPCCharacter>();
    if (player) {
        ring->SetEffectTime(PlayerCleanSeconds());
        servingPlayer_ = true;
        // The first buzz comes at once, then one every 0.15 s until ResetLoader or
        // EndObjectiveLoader cancels the timers.
        InvokeRepeating(
            [] {
                if (auto* vibrate = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
                    vibrate->Vibrate(kVibrateMilliseconds, kVibrateAmplitude);
            },
            0, kVibrateEverySeconds);
    } else if (attendant) {
        servedByAttendant_ = true;
        const auto& row = attendant->Config();
        ring->SetEffectTime(row ? row->cleanDuration : kDefaultCleanSeconds);
        attendant->ChangeState(typeClean == CleanType::FirstPos ? ObjectState::CleanTable
                                                                : ObjectState::CleanTrash);
        // Holds the attendant on the spot; EndObjectiveLoader lets it walk on.
        if (auto* mover = other.gameObject().GetComponent<NPCMoveController>()) mover->OnStopMove();
        engine::Tweens::Rotate(other.transform(), lookAtPos, 0.1f);
    }
    npc = &other;
    ring->gameObject().SetActive(true);
    // A ring left at 0.4 goes on from 0.4; only an empty one is given a full new progress of 1.
    if (ring->FillAmount() > 0)
        ring->Play();  // started before: it goes on from where it stands
    else
        ring->AddProgress(1, false);
    if (engine::AudioSource* sound = startCleanAudioSource.Get()) sound->Play();
}

void CleanObjectiveDestination::ResetLoader(engine::Collider& other) {
    // Only the player who is the current cleaner counts here; an attendant or any other collider
    // leaving changes nothing.
    if (npc.Get() != &other || !servingPlayer_) return;
    // The clean goes on without the player; only the buzzing stops.
    servingPlayer_ = false;
    CancelAllTimers();
}

void CleanObjectiveDestination::EndObjectiveLoader() {
    // Cleaner and room are fetched before the base method ends the objective, and tested again
    // after it, so the steps below don't depend on what it leaves behind.
    engine::Ref<engine::Collider> cleaner = npc;
    engine::Ref<RoomController> room = gameObject().GetComponentInParent<RoomController>();
    TimingObjectiveDestination::EndObjectiveLoader();
    if (RoomController* live = room.Get()) live->OnClean(typeClean);
    if (engine::Collider* who = cleaner.Get())
        if (auto* mover = who->gameObject().GetComponent<NPCMoveController>()) mover->OnContinueMove();
    if (ZKParticleController* effect = particleController.Get()) effect->Play();
    if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
    CancelAllTimers();
    servingPlayer_ = false;
    // With the flags and the cleaner cleared, the spot accepts a new cleaner the next time it is
    // used.
    servedByAttendant_ = false;
    npc = nullptr;
    // Sent last, when the room has been told and this spot is already reset.
    Observer::Instance().Notify(ObserverKey::CLEAN_OBJECT, &gameObject());
}
