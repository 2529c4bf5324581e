/*
 * Runs the bin's ring for a player who has something to throw away and takes one item off the
 * backpack per full ring. OnLoader starts the ring through the base class, EndObjectiveLoader
 * removes an item and calls OnLoader again while any are left, and ResetLoader ends the visit. The
 * served collider is read from npc when the ring ends. The subscription made in Start is undone in
 * OnDestroy.
 */
#include "world/staff/RecycleBinDestination.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "engine/scene/GameObject.h"
#include "world/staff/BackpackController.h"

namespace {

BackpackController* BackpackOf(engine::Collider& who) {
    return who.gameObject().GetComponentInChildren<BackpackController>();
}

}  // namespace

void RecycleBinDestination::Start() {
    TimingObjectiveDestination::Start();
    Observer::Instance().AddObserver(ObserverKey::ADD_SLOT_ROOM,
                                     Observer::Bind(this, &RecycleBinDestination::AddSlotRoom));
}

void RecycleBinDestination::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::ADD_SLOT_ROOM,
                                        Observer::Bind(this, &RecycleBinDestination::AddSlotRoom));
}

void RecycleBinDestination::AddSlotRoom(const Observer::Payload&) {
    for (engine::Transform* child : transform().children()) {
        // With children off, off, on, off, the first two are switched on and the fourth stays off.
        // A second event then finds the first child active and changes nothing.
        if (child->gameObject().activeSelf()) return;
        child->gameObject().SetActive(true);
    }
}

void RecycleBinDestination::OnLoader(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    if (engine::GameObject* label = title.Get()) label->SetActive(true);
    BackpackController* backpack = BackpackOf(other);
    // Tested after the title is shown, so a player with an empty backpack still sees the title but
    // starts no ring.
    if (!backpack || backpack->IsEmpty()) return;
    TimingObjectiveDestination::OnLoader(other);
}

void RecycleBinDestination::ResetLoader(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    if (engine::GameObject* label = title.Get()) label->SetActive(false);
    TimingObjectiveDestination::ResetLoader(other);
}

void RecycleBinDestination::EndObjectiveLoader() {
    engine::Collider* served = npc.Get();
    BackpackController* backpack = served ? BackpackOf(*served) : nullptr;
    if (!backpack || backpack->IsEmpty()) return;
    backpack->RemoveLastObject(transform().position());
    if (SoundController* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlaySound(SoundIDEnum::ID_17);
    if (!backpack->IsEmpty()) OnLoader(*served);
}
