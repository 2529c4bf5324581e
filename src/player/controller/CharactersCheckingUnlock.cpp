/*
 * Connects the player's trigger contacts to things that can be unlocked, and shows the payment.
 * Entering a trigger remembers its unlock and starts its checking; leaving a stopping trigger, or
 * an empty callback, forgets it. The money stream and the flying bills are visual only: no balance
 * is changed here. The stream turns toward its target in FixedUpdate, while bills are made on each
 * PAY_MONEY event, which is observed from Start until OnDestroy.
 */
#include "player/controller/CharactersCheckingUnlock.h"

#include "player/controller/CartCharacters.h"

#include <glm/gtc/quaternion.hpp>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace {

// At a step of 0.02 seconds the stream covers 0.2 of the remaining turn, so it eases in; steps of
// 0.1 seconds or more cover all of it.
constexpr float kStreamTurnRate = 10;  // share of the way per second, scaled time
constexpr float kBillJumpPower = 1;
constexpr float kBillJumpSeconds = 0.3f;
constexpr int kBillsPerPayment = 2;

// Returns the first component that implements the interface, and the same object as a component
// through the second parameter. The caller stores both: the interface to call and the component as
// an engine reference. Both are null when nothing matches.
IUnlockSomething* UnlockOf(engine::GameObject& object, engine::Component*& component) {
    for (engine::Component* candidate : object.GetComponents<engine::Component>()) {
        if (auto* unlock = dynamic_cast<IUnlockSomething*>(candidate)) {
            component = candidate;
            return unlock;
        }
    }
    component = nullptr;
    return nullptr;
}

}  // namespace

void CharactersCheckingUnlock::Start() {
    Observer::Instance().AddObserver(ObserverKey::PAY_MONEY,
                                     Observer::Bind(this, &CharactersCheckingUnlock::OnPayMoney));
}

void CharactersCheckingUnlock::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::PAY_MONEY,
                                        Observer::Bind(this, &CharactersCheckingUnlock::OnPayMoney));
}

void CharactersCheckingUnlock::OnTriggerEnter(engine::Collider& other) {
    engine::Component* component = nullptr;
    // Each entry replaces the remembered unlock, with null if the entered object has none.
    objectUnlock = UnlockOf(other.gameObject(), component);
    objectUnlockComponent = component;
    if (!objectUnlock) return;
    // The any holds exactly a CharactersCheckingUnlock*, which is the type a receiver has to cast
    // to. The callback given here does nothing.
    objectUnlock->StartChecking(std::any(this), [](const std::any&) {});
}

void CharactersCheckingUnlock::OnTriggerExit(engine::Collider& other) {
    // Leaving any other collider keeps the current unlock, so only objects with this tag end it.
    if (!other.gameObject().CompareTag(kStoppingTag)) return;
    engine::log::Warn("Stop unlock by main characters");
    if (IUnlockSomething* current = ObjectUnlock()) current->OnStopUnlock();
    objectUnlock = nullptr;
    objectUnlockComponent.Reset();
}

void CharactersCheckingUnlock::OnStopSomething() {
    // Unlike the trigger exit, this keeps the unlock remembered after stopping it. With no current
    // unlock, the particle effect is left as it is.
    IUnlockSomething* current = ObjectUnlock();
    if (!current) return;
    StopFillingEffect();
    current->OnStopUnlock();
}

void CharactersCheckingUnlock::OnCheckingCallBack(const std::any& callback) {
    // An empty value means the unlock is over. Any other value goes to the cart, which ignores
    // what is not an InfoItemCallBack.
    if (!callback.has_value()) {
        objectUnlock = nullptr;
        objectUnlockComponent.Reset();
        return;
    }
    if (auto* cart = gameObject().GetComponentInChildren<CartCharacters>()) cart->OnCallHandler(callback);
}

void CharactersCheckingUnlock::StartFillingEffect(engine::GameObject* target) {
    // Stored even without a particle system. StopFillingEffect does not clear it; the turning
    // stops because the system is no longer playing.
    objectUnlockInformation = target;
    if (currencyParticleSystem) currencyParticleSystem->Play();
}

void CharactersCheckingUnlock::StopFillingEffect() {
    if (currencyParticleSystem) currencyParticleSystem->Stop();
}

bool CharactersCheckingUnlock::CheckFarDistance(const engine::Vec3& position, float minDistance) const {
    // Exactly -1 selects the component's own distance. A point right at the limit does not count
    // as far.
    const float limit = minDistance == -1 ? distance : minDistance;
    return glm::distance(transform().position(), position) > limit;
}

void CharactersCheckingUnlock::FixedUpdate() {
    if (!currencyParticleSystem || !currencyParticleSystem->isPlaying() || !objectUnlockInformation) return;
    engine::Transform& stream = currencyParticleSystem->transform();
    // The direction is taken from the character, not from the stream's own position.
    const engine::Vec3 toward = objectUnlockInformation->transform().position() - transform().position();
    // Compares the squared length, so it catches targets within 0.001 units. Normalizing a zero
    // vector would give an invalid rotation.
    if (glm::dot(toward, toward) < 1e-6f) return;
    const engine::Quat facing = engine::LookRotation(glm::normalize(toward));
    const float share = std::clamp(engine::Time::deltaTime() * kStreamTurnRate, 0.0f, 1.0f);
    stream.SetRotation(glm::slerp(stream.rotation(), facing, share));
}

void CharactersCheckingUnlock::OnPayMoney(const std::any& target) {
    // The payload must hold an engine::Transform*; another type or a null pointer ends the call
    // before the sound and the bills.
    const auto* transform = std::any_cast<engine::Transform*>(&target);
    if (!transform || !*transform) return;
    if (SoundController* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlaySound(SoundIDEnum::ID_11);
    for (int i = 0; i < kBillsPerPayment; ++i) OnCreateMoney(**transform);
}

void CharactersCheckingUnlock::OnCreateMoney(engine::Transform& target) {
    if (!money || !wallet) return;
    engine::World& world = *engine::World::Current();
    engine::GameObject* bill = world.Instantiate(*money, &wallet->transform());
    bill->transform().SetLocalPosition(engine::Vec3(0));
    // The wallet serves only as the starting point. Once detached, the bill no longer moves with
    // the player, and the random shift below is in world space, which keeps the two bills of a
    // payment apart.
    bill->transform().SetParent(nullptr, true);
    engine::Random& random = world.random();
    bill->transform().SetPosition(bill->transform().position() + engine::Vec3(random.Range(-1.0f, 1.0f),
                                                                              random.Range(-0.75f, 0.75f),
                                                                              random.Range(-1.0f, 1.0f)));
    bill->transform().SetEulerAngles({0, random.Range(60.0f, 120.0f), random.Range(-45.0f, 45.0f)});
    // The bill may be destroyed by something else before the jump ends, and the reference then
    // tests false, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> flying(bill);
    engine::Tweens::Jump(bill->transform(), target.position(), kBillJumpPower, 1, kBillJumpSeconds)
        .OnComplete([flying] {
            if (flying) engine::Destroy(flying.Get());
        });
}
