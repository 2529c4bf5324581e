/*
 * Carries out what a fighter does in each battle state, driven by state entry and exit, the
 * current state's tick and the attack event of the animation clip. Attack turns each event into a
 * hit on the opponent, while the skill turns it into a volley of projectiles that hit on arrival.
 * Charge writes its gathered bonus to the owner on exit and the skill reads it on entry, so the
 * charge has to be left before the skill is entered.
 */
#include "sidegames/battle/MonsterBattleStates.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "core/services/VibrateController.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "sidegames/battle/MonsterBattleController.h"
#include "sidegames/battle/MonsterStateController.h"
#include "sidegames/battle/MonsterStats.h"

namespace {

constexpr int kVibrateAmplitude = 50;
constexpr int kTapVibrateMilliseconds = 50;
constexpr int kChargeVibrateMilliseconds = 100;
constexpr int kHitVibrateMilliseconds = 100;

// Looks at the first touch alone, in the frame it begins, so a held finger counts once and a
// second finger put down while the first rests does not count.
bool NewTouch() {
    const auto& touches = engine::Input::touches();
    return !touches.empty() && touches.front().phase == engine::TouchPhase::Began;
}

}  // namespace

// Gives null when there is no character or it is not a monster fighter, so callers check the
// result before using it.
MonsterStateController* MonsterBattleState::Owner() const {
    return dynamic_cast<MonsterStateController*>(characters.Get());
}

void MonsterBattleState::PlayAtTouch(ZKParticleController* effect, float depth) {
    engine::Camera* camera = engine::Camera::main();
    const auto& touches = engine::Input::touches();
    // Without a touch there is no screen point to place the effect at, and front() needs a list
    // that is not empty.
    if (!effect || !camera || touches.empty()) return;
    const engine::Vec2 at = touches.front().position;
    effect->transform().SetPosition(camera->ScreenToWorldPoint({at.x, at.y, depth}));
    effect->Play();
}

void MonsterBattleState::Vibrate(int milliseconds) {
    if (auto* vibrate = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
        vibrate->Vibrate(milliseconds, kVibrateAmplitude);
}

// ---------------------------------------------------------------- attack

void MonsterAttackState::Enter() {
    // Exit removes a callback built from the same object and method, so both places must name the
    // same pair. The method is virtual, so a call through this pointer on a skill state runs the
    // skill's own override.
    if (MonsterStateController* owner = Owner())
        if (EnumObjectAnimation* facade = owner->Animator())
            facade->SetAnimationCallBack(Animations::Runtime::Common::AnimationEventHandler::Bind(
                this, &MonsterAttackState::OnAttackEvent));
}

void MonsterAttackState::Exit() {
    if (MonsterStateController* owner = Owner())
        if (EnumObjectAnimation* facade = owner->Animator())
            facade->RemoveAnimationCallBack(Animations::Runtime::Common::AnimationEventHandler::Bind(
                this, &MonsterAttackState::OnAttackEvent));
    // The speed parameter lives in the animator, not in this state, so a clip sped up by taps has
    // to be put back to 1 on leaving.
    SetAttackSpeed(1);
}

void MonsterAttackState::OnAttackEvent(const std::string& name) {
    if (name != kAttackEvent) return;
    MonsterStateController* owner = Owner();
    if (!owner) return;
    // The hit belongs to the clip's event, so faster playback brings more hits, not stronger ones.
    // The attack is cut to a whole number first: 12.8 hits for 12.
    owner->TakeDamageToEnemy(owner->GetAttackDamage());
    if (ZKParticleController* effect = particles.Get()) effect->Play();
}

void MonsterAttackState::SetAttackSpeed(float speed) {
    if (MonsterStateController* owner = Owner())
        if (EnumObjectAnimation* facade = owner->Animator())
            if (auto* driver = facade->Animation()) driver->SetParameter(kSpeedParameter, speed);
}

void MonsterAttackState::LogicUpdate() {
    if (!NewTouch()) return;
    // Each tap moves the deadline on. At normal time scale a tap at 10.0 sets 10.2 and checks at
    // about 10.22; a second tap at 10.1 sets 10.3, so the first check does nothing and the one at
    // about 10.32 ends the boost.
    checkTime = static_cast<float>(engine::Time::time()) + kTapHoldSeconds;
    SetAttackSpeed(attackSpeedBuff);
    PlayAtTouch(tapParticles.Get(), mouseZ);
    Vibrate(kTapVibrateMilliseconds);
    DelayedCall(kSpeedCheckRealSeconds, [this] {
        // Only the last tap's wait puts the speed back: steady tapping keeps it up.
        if (static_cast<float>(engine::Time::time()) >= checkTime) SetAttackSpeed(1);
    });
}

// ---------------------------------------------------------------- skill

void MonsterSkillState::Enter() {
    // The base call hooks up the attack event, without which the volley would not be launched.
    MonsterAttackState::Enter();
    SetDamage();
}

void MonsterSkillState::SetDamage() {
    MonsterStateController* owner = Owner();
    if (!owner) return;
    // Worked out once on entry, so all projectiles of a volley deal the same damage. The figure
    // logged below is the attack plus bonus, before the skill's multiplier.
    damage = MonsterStats::SkillDamage(owner->attackDamage, owner->bonusDamagePercent, attackMultiplier);
    engine::log::Info("Monster bonus damage: {}", owner->GetBonusDamage());
}

void MonsterSkillState::OnAttackEvent(const std::string& name) {
    if (name != kAttackEvent) return;
    PlayProjectiles();
    // The wait runs from the launch, not from the last landing, so skillTime has to cover the
    // whole volley: at 0.5 s a projectile, the default 3 covers six.
    DelayedCall(skillTime, [] {
        if (auto* battle = SingletonSceneScript<MonsterBattleController>::TryInstance())
            battle->StartBattle();
    });
}

void MonsterSkillState::PlayProjectiles() {
    engine::Random& random = engine::World::Current()->random();
    // Bullets and explosions pair up by index and the longer list's extras stay unused: 5 bullets
    // with 3 explosions fire 3 shots.
    const size_t count = std::min(bulletParticleControllers.size(), explosionControllers.size());
    for (size_t i = 0; i < count; ++i) {
        ZKParticleController* bullet = bulletParticleControllers[i].Get();
        // A missing bullet costs the volley that hit, whereas a missing explosion costs only the
        // burst.
        if (!bullet) continue;
        // One draw of x and z serves the start, the flight and the burst, so a projectile moves
        // along y alone.
        const float x = random.Range(offsetParticleX.x, offsetParticleX.y);
        const float z = random.Range(offsetParticleZ.x, offsetParticleZ.y);
        bullet->transform().SetLocalPosition({x, offsetParticleY.x, z});
        bullet->SetActive(true);
        bullet->Play();
        engine::Ref<ZKParticleController> boom = explosionControllers[i];
        engine::Ref<ZKParticleController> shot = bullet;
        // Projectile i waits i x 0.5 s and flies for 0.5 s, so the first lands at 0.5 s, the
        // second at 1 s and the third at 1.5 s.
        engine::Tweens::LocalMove(bullet->transform(), {x, kProjectileRise, z}, kProjectileSeconds)
            .SetDelay(static_cast<float>(i) * kProjectileSeconds)
            .OnComplete([this, shot, boom, x, z] {
                if (ZKParticleController* live = shot.Get()) live->Hide();
                if (ZKParticleController* burst = boom.Get()) {
                    burst->transform().SetLocalPosition({x, offsetParticleY.y, z});
                    burst->SetActive(true);
                    burst->Play();
                }
                if (MonsterStateController* owner = Owner()) owner->TakeDamageSkillToEnemy(damage);
            });
    }
}

// ---------------------------------------------------------------- charge

void MonsterChargeState::Enter() {
    // Each charge starts from nothing, so one without taps hands over 0 and wipes the bonus of the
    // charge before.
    bonusScale = 0;
    if (ZKParticleController* effect = particles.Get()) {
        effect->SetActive(true);
        effect->Play();
    }
    // Time alone ends the charge; taps change the size of the bonus, not the length of the wait.
    DelayedCall(focusTime, [this] {
        if (auto* battle = SingletonSceneScript<MonsterBattleController>::TryInstance())
            battle->PlayerCastSkill();
        if (ZKParticleController* effect = particles.Get()) effect->Hide();
    });
}

void MonsterChargeState::LogicUpdate() {
    if (!NewTouch()) return;
    PlayAtTouch(tapParticles.Get(), cameraZ);
    Vibrate(kChargeVibrateMilliseconds);
    // With a scaleOffset of 0.05, three taps give 0.15 and a scale of 1.15. At about the tenth tap
    // the bonus reaches 0.5 and further taps add nothing.
    bonusScale = std::min(bonusScale + scaleOffset, kBonusCap);
    if (MonsterStateController* owner = Owner())
        engine::Tweens::Scale(owner->transform(), 1 + bonusScale, kGrowSeconds);
}

void MonsterChargeState::Exit() {
    // The skill's SetDamage reads this value as a share of the attack: 0.15 adds 15 percent.
    if (MonsterStateController* owner = Owner()) owner->bonusDamagePercent = bonusScale;
}

// ---------------------------------------------------------------- dead, hurt

void MonsterDeadState::Enter() {
    MonsterStateController* owner = Owner();
    if (!owner) return;
    // The shrink ends well after this call returns, so the state is held by a Ref and looked up
    // again before its fighter and particle are used.
    engine::Ref<MonsterDeadState> self = this;
    engine::Tweens::Scale(owner->transform(), 0.0f, kShrinkSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            MonsterDeadState* live = self.Get();
            if (!live) return;
            if (MonsterStateController* fighter = live->Owner()) fighter->gameObject().SetActive(false);
            if (ZKParticleController* effect = live->particle.Get()) {
                effect->SetActive(true);
                effect->Play();
            }
        });
}

void MonsterTakeDamageState::Enter() {
    // The hit has already been taken from the HP bar when this state is entered, so no damage is
    // dealt here.
    Vibrate(kHitVibrateMilliseconds);
}
