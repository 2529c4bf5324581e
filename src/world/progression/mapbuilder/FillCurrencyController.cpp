/*
 * Takes payment for a map builder's pad and passes the paid amount on to listeners. Setup stores
 * the amounts and listeners, the trigger arms the pad, and the tween then pays through
 * UpdateCurrency, which raises the fill event after each accepted step. On full payment the
 * completion listeners run before the pad is put away, since disabling it empties both lists.
 * Whoever takes the pad again must therefore register anew.
 */
#include "world/progression/mapbuilder/FillCurrencyController.h"

#include "core/bus/ObjectPool.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "player/controller/CharactersCheckingUnlock.h"

CharactersCheckingUnlock* FillCurrencyController::CheckingUnlock() {
    if (!_checkingUnlock)
        _checkingUnlock = engine::World::Current()->FindObjectOfType<CharactersCheckingUnlock>();
    return _checkingUnlock.Get();
}

void FillCurrencyController::Setup(int needed, int filled, std::function<void(int)> fillAction,
                                   std::function<void()> completed) {
    // Both amounts are stored before any listener is called, so none hears a previous use's
    // values.
    currencyNeeded = needed;
    currencyFilled = filled;
    if (fillAction) AddUpdateFillListener(std::move(fillAction));
    if (completed) AddFillCompletedListener(std::move(completed));
    // A fillAction passed in hears the amount twice, once when added and once here, so listeners
    // must tolerate repeats.
    RaiseFill();
}

void FillCurrencyController::AddUpdateFillListener(std::function<void(int)> action) {
    updateFillValue.push_back(std::move(action));
    RaiseFill();
}

void FillCurrencyController::AddFillCompletedListener(std::function<void()> action) {
    fillCompleted.push_back(std::move(action));
}

void FillCurrencyController::RaiseFill() {
    const auto listeners = updateFillValue;  // a listener may add another
    for (const auto& listener : listeners) listener(currencyFilled);
}

void FillCurrencyController::OnDisable() {
    updateFillValue.clear();
    fillCompleted.clear();
}

void FillCurrencyController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(tag) || isStart) return;
    isStart = true;
    DelayedCall(kEnterDelaySeconds, [this] { StartFilling({}, nullptr); });
}

void FillCurrencyController::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(tag)) return;
    isStart = false;
    OnStopFilling();
}

void FillCurrencyController::StartFilling(const std::any&, std::function<void(const std::any&)>) {
    // Checked again after the delay, since the body may have left within the 0.5 s.
    if (!isStart) return;
    if (timerTweenerCore.IsPaused())
        timerTweenerCore.Resume();
    else
        CreateFillerTween();
    if (CharactersCheckingUnlock* sensor = CheckingUnlock()) sensor->StartFillingEffect(&gameObject());
}

void FillCurrencyController::CreateFillerTween() {
    timerTweenerCore.Start(*this, currencyFilled, currencyNeeded, effectTime, effectType,
                           {.pay = [this](int value) { return UpdateCurrency(value); },
                            .updated = nullptr,
                            .paid =
                                [this] {
                                    // Iterates over a copy because a listener that disables the
                                    // pad makes OnDisable clear the original list.
                                    const auto listeners = fillCompleted;
                                    for (const auto& listener : listeners) listener();
                                    OnFillCompleted(true);
                                },
                            .shortEnded = [this] { OnStopFilling(); }});
}

bool FillCurrencyController::UpdateCurrency(int amount) {
    // The wallet and the builder's saved payment change in one commit.
    engine::PlayerPrefs::Transaction transaction;
    if (!PadFillTween::PayFromWallet(currencyFilled, amount)) {
        OnStopFilling();
        return false;
    }
    // Changed only after the wallet has paid, so a refused step keeps the old amount.
    currencyFilled = amount;
    // Raised while the transaction is still open, which puts a listener's save into the same
    // commit.
    RaiseFill();
    return true;
}

void FillCurrencyController::OnStopFilling() {
    timerTweenerCore.Pause();
    if (CharactersCheckingUnlock* sensor = CheckingUnlock()) sensor->StopFillingEffect();
}

void FillCurrencyController::OnFillCompleted(bool hasEffect) {
    // Left set, this flag would make OnTriggerEnter ignore the next player when the pad is used
    // again.
    isStart = false;
    if (hasEffect)
        if (SoundController* sound = SingletonSceneScript<SoundController>::TryInstance())
            sound->PlaySound(SoundIDEnum::ID_12);
    if (CharactersCheckingUnlock* sensor = CheckingUnlock()) sensor->StopFillingEffect();
    // Killing the tween makes the next use build one from its own amounts instead of resuming this
    // one.
    timerTweenerCore.Kill();
    if (ObjectPool* pool = SingletonSceneScript<ObjectPool>::TryInstance())
        pool->DeActiveSceneNode(&gameObject());
    else
        gameObject().SetActive(false);
}
