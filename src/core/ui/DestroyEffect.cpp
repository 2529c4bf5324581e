/*
 * Destroys the other collider's whole object, not just the collider, and checks neither its kind
 * nor its layer.
 */
#include "core/ui/DestroyEffect.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void DestroyEffect::OnTriggerEnter(engine::Collider& other) {
    engine::World::Current()->Destroy(&other.gameObject());
}

void DestroyEffect::OnTriggerStay(engine::Collider& other) {
    engine::World::Current()->Destroy(&other.gameObject());
}
