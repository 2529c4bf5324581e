#pragma once
// The ride holder on the player. A used ride booster (the bus topic BOOSTER_ITEM with its
// row) loads the ride "BoosterCharactersUse/<nameBooster>" under the holder, hands its
// body controller to the owner and runs the countdown of the row's duration; when the
// countdown completes the ride is destroyed and the owner told. A second ride replaces the
// first (which is destroyed) and sets the countdown's target to its own duration without
// restarting what was counted. A missing ride template is logged and changes nothing.
#include <functional>
#include <string>

#include "core/bus/Observer.h"
#include "core/services/TimeCondition.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/ObjectState.h"

class EquipmentStateManager;

class CharactersEquipment : public engine::Component {
  public:
    static constexpr const char* kRidePath = "BoosterCharactersUse/";

    using StartEquip = std::function<void(engine::AnimatorControllerPtr)>;
    using EndEquip = std::function<void()>;

    engine::Ref<TimeCondition> timeCondition;  // the first among the children when unset
    engine::Ref<EquipmentStateManager> _equipmentStateManager;
    engine::Ref<engine::GameObject> currentEquipment;  // the ride's model while one is worn

    // True while a ride is worn.
    bool CheckEquipment() const;
    void SetAction(StartEquip onStartEquip, EndEquip onEndEquip);
    void OnSetEventCallBack(StartEquip onStartEquip, EndEquip onEndEquip) {
        SetAction(std::move(onStartEquip), std::move(onEndEquip));
    }
    // Wears a ride model and hands its controller to the owner.
    void Equip(engine::GameObject& ride, engine::AnimatorControllerPtr controller);
    // Takes the ride off, if one is worn, and tells the owner.
    void Unequip();

    void Start() override;
    void OnDestroy() override;

    void OnUseItemBooster(const Observer::Payload& payload);
    void OnLoadItemBooster(const std::string& itemName, float timeUse);
    void OnStartUseEquip(float timeUse);
    void OnEndUseEquip();
    ObjectState GetStateEquip() const;
    engine::AnimatorControllerPtr GetAnimator() const;

  private:
    StartEquip onStartEquip_;
    EndEquip onEndEquip_;
};
