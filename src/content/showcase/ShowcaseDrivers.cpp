/*
 * Drives the showcase's moving things: a figure steered by the stick, agents on a closed round of
 * waypoints, a trigger pad and a doll that is dropped on a timer. The scene builder fills the
 * public fields, and Start then looks up components or records positions, so the fields must be
 * set before Start runs. Missing components are tolerated, and their part of the behaviour is
 * skipped.
 */
#include "content/showcase/ShowcaseDrivers.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/VariableJoystick.h"

namespace content {

using engine::Vec3;

void ShowcaseWalker::Start() {
    controller_ = gameObject().GetComponent<engine::CharacterController>();
    animator_ = gameObject().GetComponentInChildren<engine::Animator>();
}

void ShowcaseWalker::Update() {
    if (!controller_) return;
    const engine::Vec2 input = stick ? stick->Direction() : engine::Vec2(0);
    // The stick is read in the camera's frame, flattened onto the ground.
    Vec3 forward{0, 0, 1}, right{1, 0, 0};
    // A camera looking straight down has no ground direction, so its flattened forward falls back
    // to +Z instead of dividing by zero. Up cross forward gives right: +Z gives +X.
    if (engine::Camera* camera = engine::Camera::main()) {
        forward = camera->transform().forward();
        forward.y = 0;
        forward = glm::dot(forward, forward) > 1e-6f ? glm::normalize(forward) : Vec3(0, 0, 1);
        right = glm::cross(Vec3(0, 1, 0), forward);
    }
    const Vec3 direction = forward * input.y + right * input.x;
    const float amount = glm::length(direction);
    const bool moving = amount > 0.1f;
    if (moving) {
        // The direction keeps the stick's length, so half tilt walks at half speed.
        controller_->Move(direction * speed * engine::Time::deltaTime());
        const engine::Quat facing = engine::LookRotation(direction / amount);
        transform().SetRotation(
            engine::RotateTowards(transform().rotation(), facing, 720 * engine::Time::deltaTime()));
    }
    controller_->Move(Vec3(0, -9.81f * engine::Time::deltaTime(), 0));
    // The fade starts only on a change; calling it each frame would keep restarting the blend.
    if (animator_ && moving != moving_) animator_->CrossFade(moving ? "Move" : "Idle", 0.15f);
    moving_ = moving;
}

void ShowcaseWanderer::Start() {
    agent_ = gameObject().GetComponent<engine::NavMeshAgent>();
    animator_ = gameObject().GetComponentInChildren<engine::Animator>();
    if (animator_) animator_->Play("Move");
    if (agent_ && !waypoints.empty()) agent_->SetDestination(waypoints[next_]);
}

void ShowcaseWanderer::Update() {
    // A pending path has no useful remaining distance yet.
    if (!agent_ || waypoints.empty() || agent_->pathPending()) return;
    if (agent_->remainingDistance() > 0.6f) return;
    next_ = (next_ + 1) % waypoints.size();
    agent_->SetDestination(waypoints[next_]);
}

void ShowcasePad::OnTriggerEnter(engine::Collider& other) {
    ++entered;
    if (burst) burst->Restart();
    if (marker) engine::Tweens::PunchScale(marker->transform(), Vec3(0.35f), 0.5f);
}

void ShowcaseDollDropper::Start() {
    // Empty parts still get an entry, which keeps both lists on the same index.
    for (auto& part : parts) startPositions.push_back(part ? part->transform().position() : Vec3(0));
    InvokeRepeating([this] { Drop(); }, everySeconds, everySeconds);
}

void ShowcaseDollDropper::Drop() {
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) continue;
        auto* body = parts[i]->GetComponent<engine::Rigidbody>();
        if (body) {
            body->MovePosition(startPositions[i]);
            body->MoveRotation(engine::QuatFromEuler({0, 0, 20.0f * static_cast<float>(i)}));
            // Without clearing the speeds, the doll would carry its last fall into the new one.
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
            body->WakeUp();
        }
    }
}

}  // namespace content
