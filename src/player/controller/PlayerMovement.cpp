/*
 * Eases the speed toward the asked one, moves the capsule by it and then puts the height back to
 * the one recorded at Start.
 */
#include "player/controller/PlayerMovement.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void PlayerMovement::Awake() {
    m_CharController = gameObject().GetComponent<engine::CharacterController>();
}

void PlayerMovement::Start() {
    m_InitialYPosition = transform().position().y;
}

void PlayerMovement::Move(const engine::Vec3& inputVector, float speed) {
    const float deltaTime = engine::Time::deltaTime();
    const float squared = glm::dot(inputVector, inputVector);
    if (squared >= kRestSquaredLength) {
        // At 0.02 seconds a frame the share is 0.08, so going from 0 toward 5 gives 0.4. The clamp
        // stops frames longer than 0.25 seconds from overshooting.
        m_CurrentSpeed += (speed - m_CurrentSpeed) * std::clamp(deltaTime * m_Acceleration, 0.0f, 1.0f);
    } else if (m_CurrentSpeed > 0) {
        m_CurrentSpeed = std::max(m_CurrentSpeed - m_Deceleration * deltaTime, 0.0f);
    }
    const float length = std::sqrt(squared);
    const engine::Vec3 direction = length > kMinDirectionLength ? inputVector / length : engine::Vec3(0);
    // Without input the direction is zero, so the body stops at once; the fading speed only
    // matters if the stick returns before it reaches 0.
    const engine::Vec3 step = direction * m_CurrentSpeed * m_SpeedMultiplier * deltaTime;
    // Without its capsule the player does not move at all rather than pass through walls.
    if (engine::CharacterController* controller = m_CharController.Get()) controller->Move(step);
    engine::Vec3 at = transform().position();
    at.y = m_InitialYPosition;
    transform().SetPosition(at);
}
