#pragma once
// Guns that fire physical bullets from one or more muzzles.
//
//   GunController          fires once per Fire: each muzzle's bullet is pushed straight out
//                          along the muzzle's forward axis; quiet beyond 50 m of the player
//   AutoGunController      fires on a timer between StartAutoFire and StopAutoFire, as the
//                          soldiers' fire state asks
//   SentinelGunController  a turret: from its start it fires for 8 s (real time) at the
//                          nearest target of its TargetManager, then rests facing south
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Timers.h"
#include "world/states/ObjectState.h"

class CameraColiderController;
class TargetManager;

struct FirePositionInformation {
    engine::Transform* spawnPosition = nullptr;  // the muzzle, a child of the gun
    const engine::Blueprint* bullet = nullptr;
};

class GunController : public engine::Component {
  public:
    static constexpr float kQuietDistance = 50;  // metres from the player
    // How far ahead of the muzzle the bullet is turned to look.
    static constexpr float kAimDistance = 500;

    std::vector<FirePositionInformation> positions;
    float speed = 500;  // newtons, pushed over one physics step
    engine::Vec3 direction{-500, 2.5f, 5};
    float shakeCameraOffset = 5;         // shake intensity
    float shakeCameraDuration = 0.1f;    // seconds
    float autoDestroyBulletTime = 0.2f;  // real seconds a bullet lives
    bool addBulletToShootPos = false;    // bullets ride along with their muzzle
    ObjectState npcState = ObjectState::ShootingGatling;
    engine::Ref<CameraColiderController> cameraColiderController;

    ObjectState NpcState() const { return npcState; }
    CameraColiderController* CameraColider() const { return cameraColiderController.Get(); }

    virtual void Fire();
    // Bullets launched by every gun since the program started.
    static long long ShotsFired() { return shotsFired_; }

  protected:
    // A muzzle's bullet, placed, parented and turned; null without a template.
    engine::GameObject* SpawnBullet(const FirePositionInformation& muzzle);
    // Pushes a bullet with `force` and lets it go after autoDestroyBulletTime.
    void Launch(engine::GameObject& bullet, const engine::Vec3& force);

  private:
    static inline long long shotsFired_ = 0;
};

class AutoGunController : public GunController {
  public:
    float delayShoot = 0.1f;  // scaled seconds between shots
    float waitShoot = 0.5f;   // before the first
    engine::Ref<engine::AudioSource> fireSound;

    void StartAutoFire();
    void StopAutoFire();

  private:
    engine::TimerHandle firing_;
};

class SentinelGunController : public AutoGunController {
  public:
    static constexpr float kShootSeconds = 8;  // real time from its start
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kNoTarget = 1e-10f;  // squared length of the zero vector

    engine::Ref<TargetManager> targetManager;

    void Start() override;
    void StopShooting();
    engine::Vec3 GetTarget();
    void Fire() override;
};
