#include "world/staff/PlayerLoaderDestination.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/staff/BackpackController.h"

namespace {

BackpackController* BackpackOf(engine::Collider& who) {
    return who.gameObject().GetComponentInChildren<BackpackController>();
}

}  // namespace

void PlayerLoaderDestination::OnLoader(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    if (engine::Collider* served = npc.Get(); served && served != &other) return;
    BackpackController* backpack = BackpackOf(other);
    if (!backpack || backpack->IsFull()) return;
    TimingObjectiveDestination::OnLoader(other);
}

void PlayerLoaderDestination::ResetLoader(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    TimingObjectiveDestination::ResetLoader(other);
}

void PlayerLoaderDestination::EndObjectiveLoader() {
    EmptyRing();
    engine::Collider* served = npc.Get();
    BackpackController* backpack = served ? BackpackOf(*served) : nullptr;
    if (!backpack || backpack->IsFull()) {
        npc = nullptr;
        return;
    }
    GiveItem(*backpack);
    if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
    if (backpack->IsFull()) {
        npc = nullptr;
        return;
    }
    OnLoader(*served);
}

void PlayerLoaderDestination::GiveItem(BackpackController& backpack) {
    if (!objectiveObject) return;
    engine::GameObject* from = storageLoaderTransform.Get();
    engine::GameObject* item =
        engine::World::Current()->Instantiate(*objectiveObject, from ? &from->transform() : &transform());
    if (!item) return;
    item->transform().SetParent(&backpack.transform(), true);
    backpack.PushToBackpack(*item);
}
