/*
 * Loads the player's backpack one item per finished ring. OnLoader admits a collider that passes
 * the LoadableBackpack check, and EndObjectiveLoader hands over an item and then calls OnLoader
 * again for the same collider. The cycle goes on until the backpack is full or the check refuses
 * it.
 */
#include "world/staff/PlayerLoaderDestination.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/VibrateController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "screens/tutorial/TutorialController.h"
#include "world/staff/BackpackController.h"
#include "world/staff/SupplyItem.h"

namespace {

BackpackController* BackpackOf(engine::Collider& who) {
    return who.gameObject().GetComponentInChildren<BackpackController>();
}

}  // namespace

void PlayerLoaderDestination::OnLoader(engine::Collider& other) {
    if (!staff::LoadableBackpack(*this, other, kPlayerTag)) return;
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
    // Covers a player that is gone, one without a backpack and one already full; releasing npc
    // ends the service without giving an item.
    if (!backpack || backpack->IsFull()) {
        npc = nullptr;
        return;
    }
    GiveItem(*backpack);
    // Picking supplies up is what the tutorial's storage step asks.
    if (auto* tutorial = SingletonSceneScript<TutorialController>::TryInstance())
        tutorial->PassTutorial(TutorialIndexEnum::UnlockStorage);
    if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
    if (auto* vibration = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
        vibration->Vibrate(kVibrateMilliseconds, kVibrateAmplitude);
    // With room for 2 items, the first ring leaves 1 and goes on to OnLoader below, and the second
    // leaves 2 and releases the player here.
    if (backpack->IsFull()) {
        npc = nullptr;
        return;
    }
    OnLoader(*served);
}

void PlayerLoaderDestination::GiveItem(BackpackController& backpack) {
    engine::GameObject* from = storageLoaderTransform.Get();
    // Without a storage transform, this spot's own transform is passed instead.
    staff::GiveSupplyItem(objectiveObject, from ? from->transform() : transform(), backpack);
}
