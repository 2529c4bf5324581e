#pragma once
// Moves the player's character controller one frame at a time: the speed closes on the
// asked speed while the stick is held and drops fast once it is let go, walls slide the
// capsule along, and the height stays where it was before the first frame, slopes or not.
// All rates count scaled game time.
#include "engine/base/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class PlayerMovement : public engine::Component {
  public:
    static constexpr float kRestSquaredLength = 1e-10f;  // a shorter input counts as none
    static constexpr float kMinDirectionLength = 1e-5f;

    float m_Acceleration = 4;    // share of the gap to the asked speed closed per second
    float m_Deceleration = 100;  // metres per second lost per second without input
    float m_CurrentSpeed = 0;    // metres per second; kept while the player is frozen
    engine::Ref<engine::CharacterController> m_CharController;
    float m_InitialYPosition = 0;  // world height, recorded at Start
    float m_SpeedMultiplier = 1;

    void Awake() override;
    void Start() override;

    // One frame: `inputVector` is the world direction of the stick (its length is ignored
    // beyond rest or not), `speed` the asked speed in metres per second.
    void Move(const engine::Vec3& inputVector, float speed);

    engine::CharacterController* CharController() const { return m_CharController.Get(); }
    float SpeedMultiplier() const { return m_SpeedMultiplier; }
    void SetSpeedMultiplier(float value) { m_SpeedMultiplier = value; }
};
