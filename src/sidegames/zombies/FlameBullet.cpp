/*
 * Sets zombies alight on contact and lets each fire kill its zombie when its time runs out. Solid
 * hits and trigger hits both go through Touch, which looks up the parents so that touching a limb
 * counts for the whole zombie.
 */
#include "sidegames/zombies/FlameBullet.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "sidegames/zombies/Zombie.h"
#include "sidegames/zombies/ZombieStateController.h"

void FlameEffect::SetupEffect(Zombie* target, float seconds) {
    zombie = target;
    time = seconds;
    DelayedCall(time, [this] {
        // The zombie may be gone by now or have no state controller; the fire then changes
        // nothing.
        if (Zombie* burning = zombie.Get(); burning && burning->StateController())
            burning->StateController()->ChangeState(ObjectState::Die);
    });
}

void FlameBullet::OnCollisionEnter(const engine::Collision& collision) {
    Touch(collision.gameObject());
}

void FlameBullet::OnTriggerEnter(engine::Collider& other) {
    Touch(&other.gameObject());
}

void FlameBullet::Touch(engine::GameObject* other) {
    if (!other) return;
    if (Zombie* zombie = other->GetComponentInParent<Zombie>()) CreateFlameEffect(*zombie);
}

void FlameBullet::CreateFlameEffect(Zombie& zombie) {
    // The list belongs to this bullet, so another bullet can light the same zombie again.
    const bool burning = std::ranges::any_of(
        zombieList, [&zombie](const engine::Ref<Zombie>& seen) { return seen.Get() == &zombie; });
    if (burning || !smallFlameParticle) return;
    engine::GameObject* flame =
        engine::World::Current()->Instantiate(*smallFlameParticle, &zombie.transform());
    // Listed only after a flame was made; without a template the zombie stays unlisted.
    zombieList.emplace_back(&zombie);
    if (auto* effect = flame->GetComponent<FlameEffect>()) effect->SetupEffect(&zombie, duration);
}
