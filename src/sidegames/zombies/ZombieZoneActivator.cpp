/*
 * Polls every frame and makes a new zone copy once the reference to the last one is empty and the
 * player is near.
 */
#include "sidegames/zombies/ZombieZoneActivator.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/World.h"
#include "player/camera/NPCHighlightCamera.h"

void ZombieZoneActivator::Update() {
    Check();
}

void ZombieZoneActivator::Check() {
    // The cheap tests come first, so a live zone costs no distance check.
    if (zone || !zoneBlueprint || !isActiveAndEnabled()) return;
    auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance();
    // A missing camera counts as far here, so nothing is made until one exists.
    if (!camera || camera->CheckFarDistance(transform().position(), activeDistance)) return;
    engine::GameObject* made = engine::World::Current()->Instantiate(*zoneBlueprint, &transform());
    // Parented first, then zeroed locally, so the copy sits exactly on the activator.
    made->transform().SetLocalPosition(engine::Vec3(0));
    made->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    zone = made;
}
