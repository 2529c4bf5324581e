/*
 * Collects the limb bodies on waking and switches them between kinematic and simulated. Enabling
 * also silences the animators and schedules the removal of the whole object, while disabling
 * resets only the bodies and the flag. Bodies can vanish on their own, so each loop skips empty
 * references.
 */
#include "sidegames/zombies/ZombieRagdollController.h"

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void ZombieRagdollController::Awake() {
    // Keeps a repeated Awake from listing each body twice.
    _ragdollRigidbodies.clear();
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true))
        _ragdollRigidbodies.emplace_back(body);
    DisableRagdoll();
}

void ZombieRagdollController::DisableRagdoll() {
    for (const engine::Ref<engine::Rigidbody>& body : _ragdollRigidbodies)
        if (body) body->SetIsKinematic(true);
    isRagdoll = false;
}

void ZombieRagdollController::EnableRagdoll() {
    // The animator writes the limbs' poses every frame; left on it would drag them back.
    for (engine::Animator* animator : gameObject().GetComponentsInChildren<engine::Animator>(true))
        animator->SetEnabled(false);
    for (const engine::Ref<engine::Rigidbody>& body : _ragdollRigidbodies) {
        if (!body) continue;
        body->SetIsKinematic(false);
        // A sleeping body would hang in its pose until something touched it.
        body->WakeUp();
    }
    // The flag is still the old one here, so a second call while ragdolled frees the bodies again
    // but schedules no second removal.
    if (!isRagdoll) {
        engine::GameObject* self = &gameObject();
        DelayedCall(kRemoveSeconds, [self] { engine::World::Current()->Destroy(self); });
    }
    isRagdoll = true;
}

void ZombieRagdollController::TriggerRagdoll(const engine::Vec3& force, const engine::Vec3& hitPoint) {
    // Has to precede the push, since a kinematic body does not respond to impulses.
    EnableRagdoll();
    engine::Rigidbody* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Ref<engine::Rigidbody>& body : _ragdollRigidbodies) {
        if (!body) continue;
        // Measured to each body's position, not its surface: a forearm 0.2 m from the hit wins
        // over a torso 0.5 m away.
        const float distance = glm::length(body->position() - hitPoint);
        if (distance < best) {
            best = distance;
            nearest = body.Get();
        }
    }
    if (nearest) nearest->AddForceAtPosition(force, hitPoint, engine::ForceMode::Impulse);
}
