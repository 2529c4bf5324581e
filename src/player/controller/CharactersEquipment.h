#pragma once
// The ride holder on the player: tells whether a ride is worn, and calls the owner back
// when one is put on (with the ride's animator controller, which the body then plays)
// and when it comes off.
#include <functional>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class CharactersEquipment : public engine::Component {
  public:
    using StartEquip = std::function<void(engine::AnimatorControllerPtr)>;
    using EndEquip = std::function<void()>;

    engine::Ref<engine::GameObject> currentEquipment;  // the ride's model while one is worn

    // True while a ride is worn.
    bool CheckEquipment() const { return static_cast<bool>(currentEquipment); }
    void SetAction(StartEquip onStartEquip, EndEquip onEndEquip);
    // Wears the ride model and hands its controller to the owner.
    void Equip(engine::GameObject& ride, engine::AnimatorControllerPtr controller);
    // Takes the ride off, if one is worn, and tells the owner.
    void Unequip();

  private:
    StartEquip onStartEquip_;
    EndEquip onEndEquip_;
};
