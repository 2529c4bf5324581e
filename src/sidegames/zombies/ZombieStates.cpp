/*
 * Entry and exit actions for dying and firing. Both die states share one puff helper but differ in
 * the ending: one removes the character itself after a delay, the other leaves removal to the
 * ragdoll. The firing state pairs its entry and exit to start and stop the gun, and each optional
 * reference is tested before use.
 */
#include "sidegames/zombies/ZombieStates.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "player/camera/NPCHighlightCamera.h"
#include "sidegames/zombies/GunController.h"
#include "sidegames/zombies/ZombieRagdollController.h"
#include "world/states/Characters.h"

namespace {

constexpr float kPuffSeconds = 2;  // real time a die puff stays

}  // namespace

void SpawnDiePuff(const engine::Blueprint* effect, const engine::Vec3& at) {
    if (!effect) return;
    auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance();
    // Without a camera the distance is not checked and the puff appears.
    if (camera && camera->CheckFarDistance(at, NPCDieState::kEffectDistance)) return;
    engine::World& world = *engine::World::Current();
    // Only x and z follow the body: a death at (4, 0.5, 7) puffs at (4, 3, 7).
    engine::GameObject* puff =
        world.Instantiate(*effect, {at.x, NPCDieState::kEffectHeight, at.z}, engine::Quat(1, 0, 0, 0));
    world.DestroyRealTime(puff, kPuffSeconds);
}

void NPCDieState::Enter() {
    DelayedCall(kDelaySeconds, [this] {
        // The position is read when the delay ends, so the puff marks where the body is then, not
        // where it was on entry.
        SpawnDiePuff(dieParticleController, transform().position());
        // The state's own object is a child of the character: the whole character goes.
        engine::GameObject* body = characters ? &characters->gameObject() : &gameObject();
        engine::World::Current()->Destroy(body);
    });
}

void NPCSoldierEnemyDieState::Enter() {
    SpawnDiePuff(dieParticleController, transform().position());
    if (dieMaterial && characters) {
        for (engine::MeshRenderer* mesh :
             characters->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            mesh->SetMaterial(dieMaterial);
    }
    // This also starts the countdown to the character's removal; nothing else in this state
    // removes it.
    if (ZombieRagdollController* ragdoll = _zombieRagdollController.Get()) ragdoll->EnableRagdoll();
}

void NPCFire::Enter() {
    if (characters) {
        engine::Transform& body = characters->transform();
        const engine::Vec3 at = body.position();
        // Keeping y and z turns the body level and straight along the x axis towards x = 0: from x
        // = 6 it faces -x, from x = -6 it faces +x.
        body.LookAt({0, at.y, at.z});
    }
    if (AutoGunController* gun = gunController.Get()) gun->StartAutoFire();
}

void NPCFire::Exit() {
    // Without this the gun's timer would go on firing after the state has changed.
    if (AutoGunController* gun = gunController.Get()) gun->StopAutoFire();
}
