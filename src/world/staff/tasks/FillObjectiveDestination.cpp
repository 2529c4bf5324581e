/*
 * Adds a player's buzz to the base class's ring and turns a full ring into a finished fill task.
 * The item leaves the backpack at once, while the rest waits for a short delayed call. The
 * backpack is looked up from the served collider each time and is not stored.
 */
#include "world/staff/tasks/FillObjectiveDestination.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/bus/SunvaleQuestKey.h"
#include "core/services/VibrateController.h"
#include "world/staff/BackpackController.h"

namespace {

BackpackController* BackpackOf(const engine::Collider& who) {
    return who.gameObject().GetComponentInChildren<BackpackController>();
}

}  // namespace

NPCFillTask* FillObjectiveDestination::FillTask() {
    if (!npcFillTask) npcFillTask = gameObject().GetComponent<NPCFillTask>();
    return npcFillTask.Get();
}

void FillObjectiveDestination::OnLoader(engine::Collider& other) {
    TimingObjectiveDestination::OnLoader(other);
    // The base class decides who is served; npc shows whether it accepted this collider, so a
    // player who was not taken gets no buzz.
    if (npc.Get() != &other || !other.CompareTag(kPlayerBodyTag)) return;
    BackpackController* backpack = BackpackOf(other);
    if (!backpack || backpack->IsEmpty()) return;
    if (auto* vibration = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
        vibration->Vibrate(kVibrateMilliseconds, kVibrateAmplitude);
}

void FillObjectiveDestination::EndObjectiveLoader() {
    Observer::Instance().Notify(SunvaleQuestKey::Q_9, 1);
    // A filler with no backpack or an empty one skips only the removal; the refill is counted and
    // the task is completed all the same.
    if (engine::Collider* filler = npc.Get())
        if (BackpackController* backpack = BackpackOf(*filler); backpack && !backpack->IsEmpty())
            backpack->RemoveLastObject(GetObjectiveLoaderTransform().position());
    DelayedCall(kSettleSeconds, [this] {
        EmptyRing();
        if (endLoaderAction) endLoaderAction();
        Observer::Instance().Notify(ObserverKey::CHANGE_STATE_SLOT, &gameObject());
        // Completed comes last because it hides the spot, after the ring is empty and the
        // listeners have been told.
        if (NPCFillTask* task = FillTask()) task->Completed();
    });
}
