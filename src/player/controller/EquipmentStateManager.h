#pragma once
// The root component of every ride model. Before its first frame it seats the player's
// body on the ride (the body keeps its world position, then 0.2 s of real time later moves
// to `offset` on the seat, the backpack goes to the ride's place for it and the body plays
// the ride's controller), and from then on mirrors every state the player asks for on the
// ride's own animation, looping. When the ride is destroyed the body and the backpack go
// back to the player, unless another ride has taken the body meanwhile.
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "world/states/ObjectState.h"

class EnumObjectAnimation;
class MainCharactersStateManager;

class EquipmentStateManager : public engine::Component {
  public:
    static constexpr float kSeatDelaySeconds = 0.2f;  // real time

    ObjectState stateStart = ObjectState::Idle;
    engine::Ref<EnumObjectAnimation> animator;
    engine::AnimatorControllerPtr animatorCharacters;   // what the body plays while riding
    engine::Ref<engine::GameObject> characterPosition;  // the seat
    engine::Vec3 offset{0};
    engine::Vec3 backPackOffset{0};
    engine::Vec3 rotationPackOffset{0};
    engine::Ref<MainCharactersStateManager> characterState;

    void Start() override;
    void OnDestroy() override;

    void OnEquipPlayer(engine::Transform& self);
    void ChangePlayerPos();
    void ChangeBackpack();
    void OnChangeState(ObjectState state);
    ObjectState GetStateStart() const { return stateStart; }
    const engine::AnimatorControllerPtr& GetAnimatorStart() const { return animatorCharacters; }
    const engine::Vec3& Offset() const { return offset; }
    // The body sits on this ride's seat.
    bool HoldsBody();

  private:
    int listener_ = 0;
};
