/*
 * Decides whether a supply spot may load a carrier, and makes the item that is handed over. The
 * check returns the backpack that the hand-over needs.
 */
#include "world/staff/SupplyItem.h"

#include "engine/scene/World.h"
#include "world/rooms/TimingObjectiveDestination.h"
#include "world/staff/BackpackController.h"

namespace staff {

BackpackController* LoadableBackpack(const TimingObjectiveDestination& spot, engine::Collider& other,
                                     const char* tag) {
    if (!other.CompareTag(tag)) return nullptr;
    // The collider already being served passes, so the same carrier can go on to its next item.
    if (const engine::Collider* served = spot.npc.Get(); served && served != &other) return nullptr;
    auto* backpack = other.gameObject().GetComponentInChildren<BackpackController>();
    return backpack && !backpack->IsFull() ? backpack : nullptr;
}

engine::GameObject* GiveSupplyItem(const engine::Blueprint* item, engine::Transform& madeAt,
                                   BackpackController& backpack) {
    if (!item) return nullptr;
    engine::GameObject* made = engine::World::Current()->Instantiate(*item, &madeAt);
    if (!made) return nullptr;
    // The item becomes a child of the backpack before the push, so PushToBackpack receives it
    // already in the backpack's hierarchy.
    made->transform().SetParent(&backpack.transform(), true);
    backpack.PushToBackpack(*made);
    return made;
}

}  // namespace staff
