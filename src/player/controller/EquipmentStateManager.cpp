/*
 * Ties a ride to the player above it in the hierarchy: it finds the player, subscribes to its
 * states, takes its body onto the seat and undoes this on destruction. Seating has two steps,
 * reparenting at once and placing after a delay, and ownership of the body is checked again at the
 * second step and at the end.
 */
#include "player/controller/EquipmentStateManager.h"

#include "core/ui/EnumObjectAnimation.h"
#include "engine/scene/GameObject.h"
#include "player/controller/MainCharactersStateManager.h"

void EquipmentStateManager::Start() {
    OnEquipPlayer(transform());
}

void EquipmentStateManager::OnEquipPlayer(engine::Transform& self) {
    // The climb starts at the parent and stops at the first state manager; a characterState that
    // is already set skips it.
    for (engine::Transform* up = self.parent(); up && !characterState; up = up->parent())
        characterState = up->gameObject().GetComponent<MainCharactersStateManager>();
    MainCharactersStateManager* player = characterState.Get();
    if (!player) return;
    listener_ = player->AddStateListener([this](ObjectState state) { OnChangeState(state); });
    engine::GameObject* body = player->MainCharacterObj();
    engine::GameObject* seat = characterPosition.Get();
    if (body && seat) body->transform().SetParent(&seat->transform(), true);
    DelayedCall(kSeatDelaySeconds, [this] {
        ChangePlayerPos();
        ChangeBackpack();
        if (MainCharactersStateManager* rider = characterState.Get())
            rider->ChangeAnimator(animatorCharacters);
    });
}

bool EquipmentStateManager::HoldsBody() {
    MainCharactersStateManager* player = characterState.Get();
    engine::GameObject* body = player ? player->MainCharacterObj() : nullptr;
    engine::GameObject* seat = characterPosition.Get();
    return body && seat && body->transform().parent() == &seat->transform();
}

void EquipmentStateManager::ChangePlayerPos() {
    // During the delay another ride or a skin change may have taken the body away, so it is moved
    // only if it still sits here.
    if (!HoldsBody()) return;
    characterState->MainCharacterObj()->transform().SetLocalPosition(offset);
}

void EquipmentStateManager::ChangeBackpack() {
    MainCharactersStateManager* player = characterState.Get();
    if (::BackpackController* backpack = player ? player->BackpackController() : nullptr)
        backpack->OnSetOffSet(backPackOffset, rotationPackOffset);
}

void EquipmentStateManager::OnChangeState(ObjectState state) {
    if (EnumObjectAnimation* own = animator.Get()) own->ChangeAnimation(state, true, false);
}

void EquipmentStateManager::OnDestroy() {
    MainCharactersStateManager* player = characterState.Get();
    if (!player || player->gameObject().IsDestroying()) return;
    player->RemoveStateListener(listener_);
    // A ride that replaced this one already holds the body; leave it there. Otherwise the
    // body (or, while a skin change makes a new one, just the backpack) comes back.
    engine::GameObject* body = player->MainCharacterObj();
    // A body whose parent is neither this seat nor the player is on another ride. A null body
    // gives false, so OnReset still runs and brings the backpack back.
    const bool onAnotherRide = body && !HoldsBody() && body->transform().parent() != &player->transform();
    if (!onAnotherRide) player->OnReset();
}
