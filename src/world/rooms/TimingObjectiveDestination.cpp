/*
 * Runs a timed service through callbacks that Start installs on the zone and the ring. Entering
 * the zone records the collider in npc and fills the ring, leaving stops it, and a full ring runs
 * the end operation on the recorded collider. The zone and the ring are both optional, and a
 * missing one is skipped.
 */
#include "world/rooms/TimingObjectiveDestination.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "world/states/NPCMission.h"

void TimingObjectiveDestination::Start() {
    if (ObjectiveLoaderPosition* zone = loaderPosition.Get()) {
        // The callbacks call virtual methods, so a subclass's overrides run without binding
        // anything again.
        zone->stopLoader = [this](engine::Collider& other) { ResetLoader(other); };
        zone->startLoader = [this](engine::Collider& other) { OnLoader(other); };
    }
    EmptyRing();
    if (ObjectiveLoaderProgressController* ring = progressController.Get())
        ring->loaderCompleted = [this] { EndObjectiveLoader(); };
}

void TimingObjectiveDestination::EmptyRing() {
    if (ObjectiveLoaderProgressController* ring = progressController.Get()) ring->Initialize(1, 0, 0);
}

void TimingObjectiveDestination::FillRing() {
    ObjectiveLoaderProgressController* ring = progressController.Get();
    if (!ring) return;
    ring->gameObject().SetActive(true);
    ring->AddProgress(1, false);
}

void TimingObjectiveDestination::OnLoader(engine::Collider& other) {
    if (!CheckTags(other)) return;
    npc = &other;
    FillRing();
}

void TimingObjectiveDestination::ResetLoader(engine::Collider& other) {
    // If A enters, then B, npc is B: A leaving is ignored here and only B leaving stops the ring.
    if (npc.Get() != &other) return;
    npc = nullptr;
    if (ObjectiveLoaderProgressController* ring = progressController.Get()) ring->Stop();
}

void TimingObjectiveDestination::EndObjectiveLoader() {
    // A collider that is gone or has no NPCMission skips just the pop; the steps below still run.
    if (engine::Collider* served = npc.Get())
        if (NPCMission* mission = served->gameObject().GetComponent<NPCMission>()) mission->PopMission();
    EmptyRing();
    if (endLoaderAction) endLoaderAction();
    // Hiding comes last, so an end action that shows this spot would be undone here.
    gameObject().SetActive(false);
}

engine::Transform& TimingObjectiveDestination::GetObjectiveLoaderTransform() const {
    if (ObjectiveLoaderPosition* zone = loaderPosition.Get()) return zone->transform();
    return transform();
}

bool TimingObjectiveDestination::CheckTags(const engine::Collider& other) const {
    if (tags.empty()) return true;
    return std::any_of(tags.begin(), tags.end(),
                       [&other](const std::string& tag) { return other.CompareTag(tag); });
}
