/*
 * Sets the capacity from the bag ability and keeps the special object above the others. A pushed
 * item jumps into place, and its landing runs the callbacks and then SortBackpack, which lifts the
 * special object before the base class sorts. With isMoveSpecialObjectToTop off, pushing and
 * landing are left to the base class. specialObjectIndex has to follow the special object whenever
 * it is moved or removed.
 */
#include "world/staff/SunvaleBackpack.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/render/MeshRenderer.h"

void SunvaleBackpack::Start() {
    Observer::Instance().AddObserver(ObserverKey::UNLOCK_PLAYER_ABILITY,
                                     Observer::Bind(this, &SunvaleBackpack::ChangeAbility));
    // Sets the capacity once without waiting for an event; the payload is not read, so an empty
    // one will do.
    ChangeAbility({});
}

void SunvaleBackpack::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::UNLOCK_PLAYER_ABILITY,
                                        Observer::Bind(this, &SunvaleBackpack::ChangeAbility));
}

void SunvaleBackpack::ChangeAbility(const std::any&) {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    const int bonus =
        holder ? holder->PlayerAbilitiesLocalData()->GetAbilityValue(PlayerAbilityType::IncreaseBag) : 0;
    // A bonus of 2 gives room for 5 items; without the save controller the bonus is 0 and the
    // capacity 3.
    maximumAmount = bonus + kBaseCapacity;
}

void SunvaleBackpack::PushToBackpack(engine::GameObject& item) {
    if (!isMoveSpecialObjectToTop) {
        BackpackController::PushToBackpack(item);
        return;
    }
    // An item without a mesh leaves offsetY at its previous value.
    if (auto* mesh = item.GetComponentInChildren<engine::MeshRenderer>(true); mesh && mesh->mesh)
        offsetY = mesh->mesh->bounds.size().y;
    JumpIntoPlace(item);
    TrackAnimation(item);
}

void SunvaleBackpack::OnItemLanded(engine::GameObject& item) {
    if (!isMoveSpecialObjectToTop) {
        BackpackController::OnItemLanded(item);
        return;
    }
    if (completedPushItemAction) completedPushItemAction();
    // The "Max Weight" hint belongs to the tutorial's player hint, which shows nothing.
    if (IsFull() && fullBackpackAction) fullBackpackAction();
    item.transform().SetLocalEulerAngles(engine::Vec3(0));
    SortBackpack();
}

void SunvaleBackpack::SortBackpack() {
    if (isMoveSpecialObjectToTop && HasSpecialObject()) {
        if (engine::GameObject* special = ItemAt(specialObjectIndex)) {
            // The index changes together with the sibling order: a special object at index 1 of 4
            // items moves to 3. This comes before the base sort, so that the sort works on the
            // final order.
            special->transform().SetAsLastSibling();
            specialObjectIndex = Count() - 1;
        }
    }
    BackpackController::SortBackpack();
}

void SunvaleBackpack::PushSpecialToBackpack(engine::GameObject& item) {
    PushToBackpack(item);
    // Relies on the push having already added the item to Count, which makes the last index its
    // own.
    specialObjectIndex = Count() - 1;
}

void SunvaleBackpack::RemoveObjectToPos(const engine::Vec3& targetPos, int index) {
    BackpackController::RemoveObjectToPos(targetPos, index);
    if (index == specialObjectIndex) specialObjectIndex = -1;
}

void SunvaleBackpack::RemoveSpecialObject(const engine::Vec3& pos) {
    RemoveObjectToPos(pos, specialObjectIndex);
    // The index is already cleared here, so this sort goes straight to the base class.
    SortBackpack();
}
