/*
 * Fires one bullet per muzzle, pushes it with a force and removes it after a set real time. The
 * automatic gun repeats the virtual Fire on a timer held in `firing_`, and the sentinel replaces
 * Fire with a shot that turns to the nearest target. The sentinel starts firing by itself and
 * stops when its shooting time is up or no target is left.
 */
#include "sidegames/zombies/GunController.h"

#include <cmath>

#include "core/bus/SingletonSceneScript.h"
#include "core/ui/EnumObjectAnimation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "player/camera/CameraColiderController.h"
#include "player/camera/NPCHighlightCamera.h"
#include "sidegames/zombies/TargetManager.h"

namespace {

engine::World& World() {
    return *engine::World::Current();
}

constexpr float kNearZero = 1e-5f;  // metres: a target this close gives no direction

}  // namespace

void GunController::Fire() {
    auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance();
    // Too far from the camera the whole shot is dropped: no bullets, no count and no shake.
    if (camera && camera->CheckFarDistance(transform().position(), kQuietDistance)) return;
    for (const FirePositionInformation& muzzle : positions) {
        engine::GameObject* bullet = SpawnBullet(muzzle);
        if (bullet) Launch(*bullet, bullet->transform().forward() * speed);
    }
    if (CameraColiderController* shake = cameraColiderController.Get())
        shake->ShakeCamera(shakeCameraOffset, shakeCameraDuration);
}

engine::GameObject* GunController::SpawnBullet(const FirePositionInformation& muzzle) {
    engine::Transform* at = muzzle.spawnPosition;
    if (!at || !muzzle.bullet) return nullptr;
    const engine::Vec3 from = at->position();
    engine::GameObject* bullet = World().Instantiate(*muzzle.bullet, from, engine::Quat(1, 0, 0, 0),
                                                     addBulletToShootPos ? at : nullptr);
    // Straight ahead of the muzzle, wherever the gun stands.
    bullet->transform().LookAt(from + at->forward() * kAimDistance);
    return bullet;
}

void GunController::Launch(engine::GameObject& bullet, const engine::Vec3& force) {
    // Counts bullets, not calls of Fire: a gun with 3 working muzzles adds 3 per shot.
    ++shotsFired_;
    if (auto* body = bullet.GetComponent<engine::Rigidbody>())
        body->AddForce(force, engine::ForceMode::Force);
    World().DestroyRealTime(&bullet, autoDestroyBulletTime);
}

void AutoGunController::StartAutoFire() {
    // Ending the old timer first means a second start replaces the firing instead of doubling it.
    CancelTimer(firing_);
    // Fire is virtual, so a turret's own shot is the one repeated.
    firing_ = InvokeRepeating([this] { Fire(); }, waitShoot, delayShoot);
    if (engine::AudioSource* sound = fireSound.Get()) sound->Play();
}

void AutoGunController::StopAutoFire() {
    CancelTimer(firing_);
    firing_ = {};
    if (engine::AudioSource* sound = fireSound.Get()) sound->Stop();
}

void SentinelGunController::Start() {
    StartAutoFire();
    DelayedCall(kShootSeconds, [this] { StopShooting(); });
}

void SentinelGunController::StopShooting() {
    if (auto* animation = gameObject().GetComponentInChildren<EnumObjectAnimation>())
        animation->ChangeAnimation(ObjectState::Idle, false, false);
    engine::Tweens::Rotate(transform(), {0, 180, 0}, kTurnSeconds);
    // Firing ends in the same call that starts the turn, since a further shot would set the
    // turret's angles against the tween.
    StopAutoFire();
}

engine::Vec3 SentinelGunController::GetTarget() {
    TargetManager* targets = targetManager.Get();
    return targets ? targets->GetNearTarget(transform().position()) : engine::Vec3(0);
}

void SentinelGunController::Fire() {
    const engine::Vec3 target = GetTarget();
    // GetTarget gives the zero vector when there is no target manager, so a position this close to
    // the origin counts as no target. Firing then stays off until StartAutoFire is called again.
    if (glm::dot(target, target) < kNoTarget) {
        StopAutoFire();
        return;
    }
    // The turret swings round to what it shoots at, so that its muzzles point there.
    const engine::Vec3 flat = target - transform().position();
    // Only the horizontal offset turns the turret: x 3 and z 3 give a yaw of 45 degrees, x 3 and z
    // 0 give 90. A target straight above or below leaves the yaw as it is.
    if (flat.x * flat.x + flat.z * flat.z > kNearZero)
        transform().SetEulerAngles({0, glm::degrees(std::atan2(flat.x, flat.z)), 0});
    for (const FirePositionInformation& muzzle : positions) {
        engine::GameObject* bullet = SpawnBullet(muzzle);
        if (!bullet) continue;
        // Measured from each bullet, height included, so shots from separate muzzles converge on
        // the target. A bullet already at the target gets a zero force instead of a division by
        // zero.
        const engine::Vec3 to = GetTarget() - bullet->transform().position();
        const float length = glm::length(to);
        const engine::Vec3 d = length < kNearZero ? engine::Vec3(0) : to / length;
        Launch(*bullet, d * speed);
    }
}
