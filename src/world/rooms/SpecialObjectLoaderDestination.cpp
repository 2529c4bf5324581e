/*
 * Shows a request's item when a notice of the matching kind arrives and gives the player a copy of
 * it once the ring is full. Notices only switch the display, while the hand-over runs from
 * OnLoader through the base class's ring to EndObjectiveLoader. The backpack is checked at both
 * ends of that path because its content can change in between. The base end operation is replaced
 * and not called, so the spot is not hidden, no mission is popped and endLoaderAction does not
 * run.
 */
#include "world/rooms/SpecialObjectLoaderDestination.h"

#include "player/camera/ViewrigDirectionNode.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "engine/scene/World.h"
#include "world/staff/SunvaleBackpack.h"

namespace {

SunvaleBackpack* BackpackOf(const engine::Collider& who) {
    return who.gameObject().GetComponentInChildren<SunvaleBackpack>();
}

// The pointer form of any_cast gives null for a payload of another type, so such a notice counts
// as no match instead of throwing.
bool IsType(const Observer::Payload& payload, SpecialRequestEnum type) {
    const auto* sent = std::any_cast<SpecialRequestEnum>(&payload);
    return sent && *sent == type;
}

}  // namespace

void SpecialObjectLoaderDestination::Start() {
    TimingObjectiveDestination::Start();
    Observer::Instance().AddObserver(
        ObserverKey::UNLOCK_SPECIAL_REQUEST,
        Observer::Bind(this, &SpecialObjectLoaderDestination::UnlockSpecialRequest));
    Observer::Instance().AddObserver(
        ObserverKey::COMPLETED_SPECIAL_REQUEST,
        Observer::Bind(this, &SpecialObjectLoaderDestination::CompletedSpecialRequest));
    if (ObjectiveLoaderProgressController* ring = progressController.Get()) ring->SetEffectTime(kRingSeconds);
}

void SpecialObjectLoaderDestination::OnDestroy() {
    Observer::Instance().RemoveObserver(
        ObserverKey::UNLOCK_SPECIAL_REQUEST,
        Observer::Bind(this, &SpecialObjectLoaderDestination::UnlockSpecialRequest));
    Observer::Instance().RemoveObserver(
        ObserverKey::COMPLETED_SPECIAL_REQUEST,
        Observer::Bind(this, &SpecialObjectLoaderDestination::CompletedSpecialRequest));
}

void SpecialObjectLoaderDestination::UnlockSpecialRequest(const Observer::Payload& payload) {
    if (!IsType(payload, specialType)) return;
    // The camera is optional: without a node, or without the component on it, the item is still
    // shown.
    if (engine::GameObject* node = cameraNode.Get())
        if (auto* camera = node->GetComponent<SpecialViewrigDirectionNode>()) camera->PushCameraToQueue();
    ShowItem(true);
}

void SpecialObjectLoaderDestination::CompletedSpecialRequest(const Observer::Payload& payload) {
    if (IsType(payload, specialType)) ShowItem(false);
}

void SpecialObjectLoaderDestination::ShowItem(bool show) {
    engine::Transform& root = transform();
    // Counting starts at 1 to leave the stand, child 0, as it is. With one child or none the loop
    // does nothing.
    for (size_t i = 1; i < root.childCount(); ++i) root.GetChild(i)->gameObject().SetActive(show);
}

void SpecialObjectLoaderDestination::OnLoader(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    SunvaleBackpack* backpack = BackpackOf(other);
    // Refused before the base call, so npc is not set and the ring does not start for a player who
    // could not take the item.
    if (!backpack || backpack->IsFull() || backpack->HasSpecialObject()) return;
    TimingObjectiveDestination::OnLoader(other);
}

void SpecialObjectLoaderDestination::EndObjectiveLoader() {
    // Emptied before the checks, so a refused hand-over does not leave a full ring behind.
    EmptyRing();
    // The reference may have gone empty while the ring ran; backpack is then null and nothing is
    // created.
    engine::Collider* served = npc.Get();
    SunvaleBackpack* backpack = served ? BackpackOf(*served) : nullptr;
    // The player may have filled the backpack elsewhere while the ring ran.
    if (!objectiveObject || !backpack || backpack->IsFull() || backpack->HasSpecialObject()) return;
    engine::GameObject* item = engine::World::Current()->Instantiate(*objectiveObject, &transform());
    item->SetActive(true);
    // From the spot into the backpack, jumping from where it appeared.
    item->transform().SetParent(&backpack->transform(), true);
    backpack->PushSpecialToBackpack(*item);
    if (auto* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlaySound(SoundIDEnum::ID_17);
}
