/*
 * Takes one bill from the magnet's touch to the wallet. A contact reaches OnMagnet, which starts a
 * lone bill directly or lets its stack call StartEffect on the whole column. StartEffect jumps the
 * bill, Home flies it to the player, and Pay credits its amount and destroys it. OnMagnet,
 * StartEffect and Land all test IsCollectable first, so repeated contacts lead to one flight.
 */
#include "world/money/CurrencyCollectEffect.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/VibrateController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/money/CurrencyInfo.h"
#include "world/money/CurrencyStackingController.h"
#include "world/money/MoneyManager.h"

namespace {

// The jump's reach from where the bill lay, metres.
constexpr float kJumpSideways = 4;
constexpr float kJumpUpMin = 8;
constexpr float kJumpUpMax = 10;
constexpr float kJumpDepth = 3;
constexpr float kSpinDegrees = 45;
// A thrown bill is pushed at a point this many times its position, for a tumble.
constexpr float kThrowLever = 10;

}  // namespace

void CurrencyCollectEffect::Start() {
    // A target set before Start is kept; the tag search only fills an empty one.
    if (!player) player = engine::World::Current()->FindWithTag(kPlayerTag);
}

void CurrencyCollectEffect::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(kMagnetTag)) OnMagnet(other.gameObject());
}

void CurrencyCollectEffect::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider* other = collision.collider.Get();
    if (other && other->CompareTag(kMagnetTag)) OnMagnet(other->gameObject());
}

void CurrencyCollectEffect::OnMagnet(engine::GameObject& magnet) {
    if (!IsCollectable()) return;
    // Only this bill is retargeted here; others started through the stack fly to the player they
    // already hold.
    player = &magnet;
    if (CurrencyStackingController* stack = currencyStackingController.Get()) {
        // The stack calls StartEffect on the bills sharing this one's exact world x and z. If this
        // bill is among them, isCollect is already set on return.
        stack->StartCollection(gameObject());
        // A bill that has not reached its cell yet is not matched by its column; it goes alone.
        if (IsCollectable()) StartEffect();
        return;
    }
    StartEffect();
    rigidbody = gameObject().AddComponent<engine::Rigidbody>();
}

void CurrencyCollectEffect::StartEffect() {
    if (!IsCollectable()) return;
    isCollect = true;
    isResting = false;
    // A body would work against the tweens that now set the position, and a solid box would push
    // things on the way.
    if (engine::Rigidbody* body = rigidbody.Get()) {
        if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetIsTrigger(true);
        engine::World::Current()->Destroy(body);
        rigidbody = nullptr;
    }
    if (MoneyManager* money = SingletonSceneScript<MoneyManager>::TryInstance()) money->PlayCashSound();
    if (auto* vibrate = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
        vibrate->Vibrate(kVibrateMilliseconds, kVibrateAmplitude);

    // Stops tweens still running on the bill, such as the slide into its cell, which would pull
    // against the jump.
    engine::Tweens::KillAll(gameObject().Id());
    engine::Random& random = engine::World::Current()->random();
    const engine::Vec3 from = transform().position();
    // From (0, 0, 0) the peak lies at x -4 to 4, y 8 to 10 and z -3 to 3.
    const engine::Vec3 peak =
        from + engine::Vec3(random.Range(-kJumpSideways, kJumpSideways), random.Range(kJumpUpMin, kJumpUpMax),
                            random.Range(-kJumpDepth, kJumpDepth));
    const engine::Vec3 spin(random.Range(-kSpinDegrees, kSpinDegrees),
                            random.Range(-kSpinDegrees, kSpinDegrees),
                            random.Range(-kSpinDegrees, kSpinDegrees));
    engine::Tweens::Rotate(transform(), spin, throwDuration).SetEase(effectType);
    // The spin and the jump last equally long, but only the jump's end leads on to Home.
    engine::Tweens::Move(transform(), peak, throwDuration).SetEase(effectType).OnComplete([this] { Home(); });
}

void CurrencyCollectEffect::Home() {
    const engine::Vec3 from = transform().position();
    homing_ = engine::Tweens::To(
        *this, [] { return 0.0f; },
        [this, from](float share) {
            // The end point follows the player as it moves.
            const engine::GameObject* target = player.Get();
            // Each step blends from the fixed start to the target's present place: from x 0 to a
            // target at x 10, share 0.5 gives 5. Without a target the bill stays where the jump
            // ended and is still paid.
            const engine::Vec3 to = target ? target->transform().position() : from;
            transform().SetPosition(from + (to - from) * share);
        },
        1.0f, magnetDuration);
    Invoke([this] { Pay(); }, magnetDuration);
}

void CurrencyCollectEffect::Pay() {
    // The timer and the tween run for the same time, so the tween may still be live; its setter
    // must not move a bill about to be destroyed.
    if (homing_) homing_.Kill();
    const auto* worth = gameObject().GetComponent<CurrencyInfo>();
    if (MoneyManager* money = SingletonSceneScript<MoneyManager>::Instance(); money && worth)
        money->CreateMoney(worth->amount, transform().position());
    engine::World::Current()->Destroy(&gameObject());
}

void CurrencyCollectEffect::AddForce(const engine::Vec3& force) {
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetIsTrigger(false);
    engine::Rigidbody* body = rigidbody.Get();
    // Takes the remembered body, then one already on the object, and adds a new one only when
    // there is neither.
    if (!body) body = gameObject().GetComponent<engine::Rigidbody>();
    if (!body) body = gameObject().AddComponent<engine::Rigidbody>();
    rigidbody = body;
    body->SetIsKinematic(false);
    body->AddForceAtPosition(force * magnitude, transform().position() * kThrowLever);
}

void CurrencyCollectEffect::Land() {
    // A bill collected or merged during its slide must not be marked as resting.
    if (!IsCollectable()) return;
    isResting = true;
    DropColliders();
}

void CurrencyCollectEffect::DropColliders() {
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>())
        collider->SetEnabled(false);
}
