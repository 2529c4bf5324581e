#include "sidegames/zombies/BombExplosion.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "sidegames/zombies/Zombie.h"
#include "sidegames/zombies/ZombieRagdollController.h"
#include "world/states/NPCMoveController.h"

namespace {

// Every body in reach: a zombie's limb throws the zombie as a ragdoll, pushed along the
// blast's forward axis from its centre; then every body takes the blast. A zombie with
// several limbs in reach is thrown once per limb. The blast's own bodies (a shell in
// flight) are left alone, or it would push itself.
void Blast(const engine::Component& source, float radius, float force) {
    const engine::Vec3 centre = source.transform().position();
    const engine::Vec3 push = source.transform().forward() * force;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius)) {
        engine::Rigidbody* body = collider->gameObject().GetComponent<engine::Rigidbody>();
        if (!body || collider->transform().IsChildOf(source.transform())) continue;
        if (Zombie* zombie = collider->gameObject().GetComponentInParent<Zombie>()) {
            if (NPCMoveController* mover = zombie->MoveController()) mover->OnStopMove();
            if (ZombieRagdollController* ragdoll = zombie->RagdollController())
                ragdoll->TriggerRagdoll(push, centre);
        }
        body->AddExplosionForce(force, centre, radius);
    }
}

}  // namespace

void BombExplosion::Start() {
    Explode();
}

void BombExplosion::Explode() {
    Blast(*this, explosionRadius, explosionForce);
}

void CharacterMagnitudeController::LateUpdate() {
    Explode();
}

void CharacterMagnitudeController::Explode() {
    Blast(*this, explosionRadius, explosionForce);
}
