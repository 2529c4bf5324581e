/*
 * Has two separate jobs. For cash in the world, one CreateMoney builds a bill and gives it to a
 * stack, while the other adds an amount to the save record. For the HUD, each Create call for a
 * currency fills in a Burst, Fly launches its icons, and Landed decides for every arrival whether
 * to notify the counter and play a sound. The bursts leave the save record alone, so their order
 * against the actual payment is up to the caller.
 */
#include "world/money/MoneyManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "world/money/CurrencyInfo.h"
#include "world/money/CurrencyStackingController.h"

namespace {

void PlaySound(SoundIDEnum id) {
    // Without a sound controller in the scene the call is simply silent.
    if (SoundController* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlaySound(id, 1);
}

bool IsZero(const engine::Vec3& v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

}  // namespace

void MoneyManager::CreateCash(int amount, engine::Vec3 screenPosition) {
    // A zero or negative amount passes through unchanged; Fly then launches no icons and only
    // plays its sound and notifies.
    Fly({.icon = cashParticleImage,
         .target = cashTarget,
         .origin = IsZero(screenPosition) ? ScreenCentre() : screenPosition,
         .count = std::min(amount, kMaxIcons),
         .topic = ObserverKey::MONEY_CHANGED});
}

void MoneyManager::CreateGem(int amount, engine::Vec3 screenPosition) {
    // The amount is limited before it is tripled, so a huge one cannot overflow. An amount of 7
    // gives 21 icons; 20 gives 60, which Fly cuts to 50.
    Fly({.icon = gemParticleImage,
         .target = gemTarget,
         .origin = IsZero(screenPosition) ? ScreenCentre() : screenPosition,
         .count = std::clamp(amount, 0, kMaxIcons) * 3,
         .topic = ObserverKey::UPDATE_GEM_INFOR,
         .chimeEach = true});
}

void MoneyManager::CreateToken(int amount, engine::Vec3 /*screenPosition*/) {
    Fly({.icon = tokenParticleImage,
         .target = tokenTarget,
         .origin = CanvasCentre(),
         .count = std::clamp(amount, 0, kMaxIcons) * 3,
         .topic = ObserverKey::UPDATE_ABILITY_COIN_INFOR,
         .chimeEach = true});
}

void MoneyManager::CreateStar(int amount, engine::Vec3 /*screenPosition*/) {
    Fly({.icon = starParticleImage,
         .target = starTarget,
         .origin = CanvasCentre(),
         .count = std::clamp(amount, 0, kMaxIcons) * 3,
         .topic = ObserverKey::UPDATE_EXP_INFOR,
         .everyIcon = true});
}

// The landed argument counts arrivals within one burst, from 1 up to count. The everyIcon flag is
// tested first and so wins over chimeEach.
void MoneyManager::Landed(const Burst& burst, int landed, int count) {
    if (burst.everyIcon) {
        Observer::Instance().Notify(burst.topic);
        PlaySound(SoundIDEnum::ID_14);
        DelayedCall(kStarSecondChimeSeconds, [] { PlaySound(SoundIDEnum::ID_16); });
        return;
    }
    if (burst.chimeEach) {
        if (landed == 1) Observer::Instance().Notify(burst.topic);
        PlaySound(SoundIDEnum::ID_5);
        return;
    }
    // With neither flag set, the first and the last icon sound and those between land silently.
    if (landed == 1) {
        Observer::Instance().Notify(burst.topic);
        PlaySound(SoundIDEnum::ID_5);
    }
    if (landed == count) PlaySound(SoundIDEnum::ID_5);
}

void MoneyManager::Fly(const Burst& burst) {
    PlaySound(SoundIDEnum::ID_15);
    const int count = std::min(burst.count, kMaxIcons);
    if (count <= 0 || !burst.icon || !canvas || !burst.target) {
        // Nothing can fly: the counter still learns of the change.
        Observer::Instance().Notify(burst.topic);
        return;
    }
    engine::World& world = *engine::World::Current();
    // Every icon's callback shares this counter, which must outlive the function; a second burst
    // gets its own, so overlapping bursts don't mix their counts.
    auto landed = std::make_shared<int>(0);
    // Read once, so icons fly to where the counter stood when the burst began.
    const engine::Vec3 goal = burst.target->transform().position();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* icon = world.Instantiate(*burst.icon, &canvas->transform());
        // A random direction and distance: angle 0 with reach 30 starts the icon 30 pixels to the
        // right of the origin.
        const float angle = world.drawRandom().Range(0.0f, 6.2831853f);
        const float reach = world.drawRandom().Range(0.0f, kScatterPixels);
        const engine::Vec3 scatter{std::cos(angle) * reach, std::sin(angle) * reach, 0};
        icon->transform().SetPosition(burst.origin + scatter);
        ++inFlight;
        engine::Ref<engine::GameObject> iconRef(icon);
        // Icon i leaves i * 0.04 seconds after the call. In a full burst of 50 the last leaves at
        // 1.96 seconds and lands at 2.56.
        engine::Tweens::Move(icon->transform(), goal, kFlightSeconds)
            .SetDelay(kIconIntervalSeconds * static_cast<float>(i))
            .SetEase(engine::Ease::InBack)
            .SetUpdate(true)
            .SetLink(*this)
            .OnComplete([this, iconRef, landed, count, burst] {
                // Counted down before Landed notifies, so an observer that asks for IconsInFlight
                // no longer sees this icon.
                --inFlight;
                ++*landed;
                Landed(burst, *landed, count);
                if (iconRef) engine::World::Current()->Destroy(iconRef.Get());
            });
    }
}

engine::Vec3 MoneyManager::ScreenCentre() const {
    // Whole pixels, as the screen's own centre is.
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    // Integer division drops the half pixel: a width of 1081 gives 540.
    const int halfWidth = static_cast<int>(screen.x) / 2;
    const int halfHeight = static_cast<int>(screen.y) / 2;
    return {static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0};
}

engine::Vec3 MoneyManager::CanvasCentre() const {
    if (!canvas) return ScreenCentre();
    const engine::Rect rect = engine::RectTransform::Of(*canvas).WorldRect();
    return {rect.center().x, rect.center().y, 0};
}

void MoneyManager::CreateMoney(int amount, const engine::Vec3& position) {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves || !saves->MoneyLocalData()) return;
    // Reached only with a save record present; otherwise the amount is not added.
    saves->MoneyLocalData()->AddCurrencyAndNotify(amount);
}

engine::GameObject* MoneyManager::CreateMoney(int amount, const engine::Vec3& position,
                                              CurrencyStackingController& stack) {
    if (!moneyCurrencyBlueprint) return nullptr;
    engine::GameObject* bill =
        engine::World::Current()->Instantiate(*moneyCurrencyBlueprint, position, engine::Quat(1, 0, 0, 0));
    if (!bill) return nullptr;
    CurrencyInfo* worth = bill->GetComponent<CurrencyInfo>();
    if (!worth) worth = bill->AddComponent<CurrencyInfo>();
    // Must be set before AddCurrency, since a full stack reads the amount to merge it and then
    // sets it to 0. The returned bill may therefore be worth nothing.
    worth->amount = amount;
    stack.AddCurrency(*bill);
    return bill;
}

void MoneyManager::PlayCashSound() {
    // Calls during the lock are dropped, not queued. With a lock of 0.1 seconds, calls at 0, 0.05
    // and 0.12 play the first and the third.
    if (isSoundPlaying) return;
    isSoundPlaying = true;
    if (SoundController* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlaySound(SoundIDEnum::ID_10, 1);
    Invoke([this] { isSoundPlaying = false; }, soundEffectLockTime);
}
