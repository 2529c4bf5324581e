/*
 * Runs a clean spot's ring from a cleaner's entry to the completed task. OnLoader sets the ring's
 * time for that cleaner, records it in npc and starts or resumes the ring. ResetLoader only stops
 * the player's buzz, and EndObjectiveLoader empties the ring, releases the cleaner and completes
 * the task.
 */
#include "world/staff/tasks/CleanLoaderDestination.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/services/VibrateController.h"
#include "world/staff/tasks/ZKRoomController.h"

namespace {

Base::Vibrate::VibrateController* Vibration() {
    return SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance();
}

}  // namespace

void CleanLoaderDestination::Start() {
    TimingObjectiveDestination::Start();
    roomController = gameObject().GetComponentInParent<ZKRoomController>();
    if (ObjectiveLoaderProgressController* ring = ProgressController()) ring->SetEffectTime(cleanSeconds);
}

NPCCleanTask* CleanLoaderDestination::CleanTask() {
    if (!npcCleanTask) npcCleanTask = gameObject().GetComponent<NPCCleanTask>();
    return npcCleanTask.Get();
}

void CleanLoaderDestination::OnLoader(engine::Collider& other) {
    if (!CheckTags(other)) return;
    // This turns away the holding attendant's own second entry too, so its ring is not restarted.
    if (engine::Collider* holder = npc.Get(); holder && holder->CompareTag(kAttendantTag)) return;
    ObjectiveLoaderProgressController* ring = ProgressController();
    if (!ring) return;
    if (other.CompareTag(kPlayerTag)) {
        float seconds = cleanSeconds;
        // Worked out from cleanSeconds at each entry, so bonuses do not add up. With 2 s, a bonus
        // of 0.5 gives 1.5 s, and a bonus of 1.9 would give 0.1 s, which is raised to 0.2 s.
        if (GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance())
            seconds -= saves->GetPlayerCleanSpeed();
        ring->SetEffectTime(std::max(seconds, kMinimumSeconds));
        if (auto* vibration = Vibration())
            vibration->VibrateLoop(kVibrateMilliseconds, kVibrateAmplitude, kVibrateEverySeconds);
    } else {
        // The ring may still have a player's shorter time, so an attendant's entry sets the full
        // time again.
        ring->SetEffectTime(cleanSeconds);
    }
    npc = &other;
    ring->gameObject().SetActive(true);
    // A partly filled ring goes on from where it is; only an empty one is given new progress.
    if (ring->FillAmount() > 0)
        ring->Play();
    else
        ring->AddProgress(1, false);
}

void CleanLoaderDestination::ResetLoader(engine::Collider& other) {
    // npc is left set, so the end of the ring still knows who started it.
    if (npc.Get() != &other || !other.CompareTag(kPlayerTag)) return;
    if (auto* vibration = Vibration()) vibration->CancelVibrate();  // the ring runs on
}

void CleanLoaderDestination::EndObjectiveLoader() {
    // Must run before npc is cleared, since the tag tells whether there is a player's buzz to
    // stop.
    if (engine::Collider* cleaner = npc.Get(); cleaner && cleaner->CompareTag(kPlayerTag))
        if (auto* vibration = Vibration()) vibration->CancelVibrate();
    EmptyRing();
    if (endLoaderAction) endLoaderAction();
    npc = nullptr;
    if (NPCCleanTask* task = CleanTask()) task->Completed();
}
