#include "player/controller/CharactersEquipment.h"

void CharactersEquipment::SetAction(StartEquip onStartEquip, EndEquip onEndEquip) {
    onStartEquip_ = std::move(onStartEquip);
    onEndEquip_ = std::move(onEndEquip);
}

void CharactersEquipment::Equip(engine::GameObject& ride, engine::AnimatorControllerPtr controller) {
    currentEquipment = &ride;
    if (onStartEquip_) onStartEquip_(std::move(controller));
}

void CharactersEquipment::Unequip() {
    if (!currentEquipment) return;
    currentEquipment = nullptr;
    if (onEndEquip_) onEndEquip_();
}
