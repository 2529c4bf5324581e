/*
 * Keeps the ride worn on the player in step with its owner and with a countdown. A booster message
 * is unpacked into a name and a duration, the named blueprint replaces the ride worn before, and
 * the start callback and the timer follow. When the timer completes, the ride is destroyed and the
 * end callback runs. Equip and Unequip reach the same two callbacks without touching the timer.
 */
#include "player/controller/CharactersEquipment.h"

#include "core/bus/ObserverKey.h"
#include "core/data/FeatureReaders.h"
#include "engine/base/Log.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "player/controller/EquipmentStateManager.h"

void CharactersEquipment::SetAction(StartEquip onStartEquip, EndEquip onEndEquip) {
    onStartEquip_ = std::move(onStartEquip);
    onEndEquip_ = std::move(onEndEquip);
}

// A ride already marked for destruction counts as not worn, even while the reference still
// resolves.
bool CharactersEquipment::CheckEquipment() const {
    const engine::GameObject* ride = currentEquipment.Get();
    return ride && !ride->IsDestroying();
}

void CharactersEquipment::Equip(engine::GameObject& ride, engine::AnimatorControllerPtr controller) {
    currentEquipment = &ride;
    if (onStartEquip_) onStartEquip_(std::move(controller));
}

// Only the reference is dropped; the ride object itself is not destroyed here. With nothing worn
// the owner is not told.
void CharactersEquipment::Unequip() {
    if (!currentEquipment) return;
    currentEquipment = nullptr;
    if (onEndEquip_) onEndEquip_();
}

void CharactersEquipment::Start() {
    if (!timeCondition) timeCondition = gameObject().GetComponentInChildren<TimeCondition>(true);
    if (TimeCondition* countdown = timeCondition.Get()) countdown->OnAddListener([this] { OnEndUseEquip(); });
    Observer::Instance().AddObserver(ObserverKey::BOOSTER_ITEM,
                                     Observer::Bind(this, &CharactersEquipment::OnUseItemBooster));
}

void CharactersEquipment::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::BOOSTER_ITEM,
                                        Observer::Bind(this, &CharactersEquipment::OnUseItemBooster));
}

void CharactersEquipment::OnUseItemBooster(const Observer::Payload& payload) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
    // payload must hold exactly this shared_ptr type.
    const auto* row = std::any_cast<std::shared_ptr<BoosterRequestConfig>>(&payload);
    if (!row || !*row) {
        engine::log::Error("BoosterItem without a booster row");
        return;
    }
    OnLoadItemBooster((*row)->nameBooster, (*row)->timeDuration);
}

void CharactersEquipment::OnLoadItemBooster(const std::string& itemName, float timeUse) {
    // The lookup comes before the old ride is destroyed, so an unknown name leaves the current
    // ride and its countdown running.
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Find(kRidePath + itemName);
    if (!blueprint) {
        engine::log::Error("Can not find ride {}{}", kRidePath, itemName);
        return;
    }
    // The ride it replaces goes; its body passes to the new seat, not back to the player.
    if (engine::GameObject* old = currentEquipment.Get()) engine::World::Current()->Destroy(old);
    engine::GameObject* ride = engine::World::Current()->Instantiate(*blueprint, &transform());
    currentEquipment = ride;
    _equipmentStateManager = ride->GetComponent<EquipmentStateManager>();
    OnStartUseEquip(timeUse);
}

void CharactersEquipment::OnStartUseEquip(float timeUse) {
    if (onStartEquip_) onStartEquip_(GetAnimator());
    if (TimeCondition* countdown = timeCondition.Get()) {
        countdown->OnAddListener([this] { OnEndUseEquip(); });
        countdown->ReStartTiming(timeUse, false);
    }
}

// Both references are cleared before the callback, so an owner that asks CheckEquipment from
// inside it already gets false.
void CharactersEquipment::OnEndUseEquip() {
    if (engine::GameObject* ride = currentEquipment.Get()) engine::World::Current()->Destroy(ride);
    currentEquipment = nullptr;
    _equipmentStateManager = nullptr;
    if (onEndEquip_) onEndEquip_();
}

ObjectState CharactersEquipment::GetStateEquip() const {
    const EquipmentStateManager* ride = _equipmentStateManager.Get();
    return ride ? ride->GetStateStart() : ObjectState::Idle;
}

// Without a ride component the owner's start callback receives a null controller.
engine::AnimatorControllerPtr CharactersEquipment::GetAnimator() const {
    const EquipmentStateManager* ride = _equipmentStateManager.Get();
    return ride ? ride->GetAnimatorStart() : nullptr;
}
