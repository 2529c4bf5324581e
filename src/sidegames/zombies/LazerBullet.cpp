/*
 * Each frame looks ahead for the first solid thing, then casts again without a range limit to
 * place both end effects, stretch the line between them and kill the zombie whose collider stops
 * the beam. Awake has to spawn the three pieces before the first Update. A piece without a
 * blueprint stays null, and the steps that need it are skipped while the killing still works.
 */
#include "sidegames/zombies/LazerBullet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "sidegames/zombies/Zombie.h"
#include "sidegames/zombies/ZombieStateController.h"
#include "world/states/NPCMoveController.h"

namespace {

constexpr float kNearZero = 1e-5f;  // metres
constexpr float kMissLength = 100;  // times dir, for a beam that meets nothing

engine::GameObject* Spawn(const engine::Blueprint* blueprint, engine::Transform& parent) {
    if (!blueprint) return nullptr;
    return engine::World::Current()->Instantiate(*blueprint, engine::Vec3(0), engine::Quat(1, 0, 0, 0),
                                                 &parent);
}

}  // namespace

void LazerBullet::Awake() {
    beamStart = Spawn(lazerStartBlueprint, transform());
    beamEnd = Spawn(lazerEndBlueprint, transform());
    beam = Spawn(lazerLineBlueprint, transform());
    if (beam) line = beam->GetComponentInChildren<engine::LineRenderer>(true);
}

void LazerBullet::Update() {
    const engine::Vec3 from = transform().position();
    const engine::Vec3 ahead = transform().forward();
    engine::RaycastHit hit;
    const bool struck = engine::Physics::Raycast(from, ahead, distance, hit, engine::kDefaultRaycastLayers,
                                                 engine::QueryTriggerInteraction::Ignore);
    // `dir` carries a length as well as a direction: a wall 12 m ahead gives a 12 m vector, a miss
    // gives `distance` metres.
    ShootBeamInDir(from, struck ? hit.point - from : ahead * distance);
}

void LazerBullet::ShootBeamInDir(const engine::Vec3& start, const engine::Vec3& dir) {
    engine::LineRenderer* ribbon = line.Get();
    if (ribbon) {
        ribbon->SetPositionCount(2);
        ribbon->SetPosition(0, start);
    }
    if (beamStart) beamStart->transform().SetPosition(start);
    engine::Vec3 end;
    engine::RaycastHit hit;
    // Beams stop at solid things; the trigger zones of the ground let them through.
    if (engine::Physics::Raycast(start, dir, engine::Physics::kInfinity, hit, engine::kDefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore)) {
        const float length = glm::length(dir);
        // Normalised by hand because dividing by a length near zero would give NaN; a near-zero
        // `dir` leaves the end exactly at the hit point.
        const engine::Vec3 unit = length <= kNearZero ? engine::Vec3(0) : dir / length;
        end = hit.point - unit * beamEndOffset;
        engine::Collider* struck = hit.collider.Get();
        // The collider may sit on a limb, so the zombie is looked for up the hierarchy.
        if (Zombie* zombie = struck ? struck->gameObject().GetComponentInParent<Zombie>() : nullptr) {
            if (NPCMoveController* mover = zombie->MoveController()) mover->OnStopMove();
            // The beam usually touches the same zombie for many frames. The dead flag lets the
            // switch to Die through once, so its entry actions are not started again.
            if (ZombieStateController* state = zombie->StateController(); state && !state->IsDead())
                state->ChangeState(ObjectState::Die);
        }
    } else {
        end = transform().position() + dir * kMissLength;
    }
    if (beamEnd) beamEnd->transform().SetPosition(end);
    if (ribbon) ribbon->SetPosition(1, end);
    if (beamStart && beamEnd) {
        // Both ends must already stand in their new places, or the effects would face last frame's
        // beam.
        beamStart->transform().LookAt(end);
        beamEnd->transform().LookAt(start);
    }
    if (ribbon && ribbon->material) {
        // Tiling follows length so the texture keeps its scale: a 12 m beam at 3 m per width
        // repeats 4 times.
        ribbon->material->textureScale = {glm::length(end - start) / textureLengthScale, 1};
        ribbon->material->textureOffset.x -= engine::Time::deltaTime() * textureScrollSpeed;
    }
}
