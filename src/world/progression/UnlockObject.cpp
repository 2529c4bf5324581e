/*
 * Runs the payment cycle shared by the pads: entering arms it, StartChecking starts or resumes the
 * fill tween, and the tween calls back for each payment, each redraw and the end. The isStart flag
 * links the trigger to the delayed start. Stopping pauses the tween so that it can resume, while
 * completion kills it. Both also end the sensor's effect and the vibration that StartChecking
 * began.
 */
#include "world/progression/UnlockObject.h"

#include <cmath>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/CalcUtils.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "player/controller/CharactersCheckingUnlock.h"

namespace {

constexpr int kVibrateMilliseconds = 30;
constexpr int kVibrateAmplitude = 30;
constexpr float kVibratePeriodSeconds = 0.15f;

Base::Vibrate::VibrateController* Vibration() {
    return SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance();
}

}  // namespace

void UnlockObject::PlaySound(SoundIDEnum sound) {
    if (SoundController* player = SingletonSceneScript<SoundController>::TryInstance())
        player->PlaySound(sound);
}

CharactersCheckingUnlock* UnlockObject::CheckingUnlock() {
    if (!_checkingUnlock)
        _checkingUnlock = engine::World::Current()->FindObjectOfType<CharactersCheckingUnlock>();
    return _checkingUnlock.Get();
}

void UnlockObject::Start() {
    StartPad();
}

void UnlockObject::StartPad() {
    // Replaces any effectTime set before start, including the field's default of 4.
    effectTime = kFillSeconds;
    if (!boxCollider) boxCollider = gameObject().GetComponent<engine::BoxCollider>();
}

void UnlockObject::SetTrigger(bool on) {
    if (boxCollider) boxCollider->SetEnabled(on);
}

void UnlockObject::ShowTimerBuild(bool shown) {
    if (timerBuild) timerBuild->SetActive(shown);
}

void UnlockObject::OnTriggerEnter(engine::Collider& other) {
    // While isStart is set, a further tagged collider schedules no second start.
    if (!other.gameObject().CompareTag(kPlayerBodyTag) || isStart) return;
    isStart = true;
    DelayedCall(kEnterDelaySeconds, [this] { StartChecking({}, nullptr); });
}

void UnlockObject::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerBodyTag)) return;
    isStart = false;
    OnStopUnlock();
}

void UnlockObject::StartChecking(const std::any&, CheckCallback callBack) {
    // Covers both a body that left during the delay and a sensor calling while nobody stands on
    // the pad.
    if (!isStart) return;
    // A paused tween goes on from where it stopped; otherwise one is built from the amounts held
    // now.
    if (timerTweenerCore.IsPaused())
        timerTweenerCore.Resume();
    else
        CreateFillerTween();
    if (CharactersCheckingUnlock* sensor = CheckingUnlock()) sensor->StartFillingEffect(&gameObject());
    somethingCallBack = std::move(callBack);
    if (auto* vibration = Vibration())
        vibration->VibrateLoop(kVibrateMilliseconds, kVibrateAmplitude, kVibratePeriodSeconds);
}

void UnlockObject::CreateFillerTween() {
    UpdateCurrencyText();
    // The callbacks reach virtual methods, so a subclass's saving and completion run without the
    // tween knowing about them.
    timerTweenerCore.Start(*this, currencyFilled, currencyNeeded, effectTime, effectType,
                           {.pay = [this](int value) { return UpdateCurrency(value); },
                            .updated = [this] { UpdateCurrencyText(); },
                            .paid = [this] { OnFillCompleted(true); },
                            .shortEnded = [this] { OnStopUnlock(); }});
}

bool UnlockObject::UpdateCurrency(int value) {
    if (PadFillTween::PayFromWallet(currencyFilled, value)) return true;
    // Being virtual, this also runs a subclass's own clean-up, such as UnLockArea hiding its
    // bubble.
    OnStopUnlock();
    return false;
}

bool UnlockObject::UpdateCurrencyAndSave(int value) {
    engine::PlayerPrefs::Transaction transaction;
    // The qualified call matters: an override of UpdateCurrency that uses this helper would
    // otherwise call itself without end.
    if (!UnlockObject::UpdateCurrency(value)) return false;
    saveData.filledCurrency = value;
    SaveData(saveData);
    return true;
}

void UnlockObject::OnStopUnlock() {
    timerTweenerCore.Pause();
    if (CharactersCheckingUnlock* sensor = CheckingUnlock()) sensor->StopFillingEffect();
    if (auto* vibration = Vibration()) vibration->CancelVibrate();
}

void UnlockObject::OnFillCompleted(bool hasEffect) {
    if (hasEffect) PlaySound(SoundIDEnum::ID_12);
    if (CharactersCheckingUnlock* sensor = CheckingUnlock()) sensor->StopFillingEffect();
    // Killed, not paused, so HasFillTween turns false and a finished fill cannot be resumed.
    timerTweenerCore.Kill();
    if (auto* vibration = Vibration()) vibration->CancelVibrate();
}

void UnlockObject::UpdateCurrencyText() {
    if (currencyText) currencyText->text = CalcUtils::FormatNumber(currencyNeeded - currencyFilled);
    if (fill) {
        // With 250 paid of 1000 the text shows 750 and the scale is 0.25. A price of 0 gives 0 and
        // avoids the division.
        const float share = currencyNeeded > 0
                                ? std::clamp(static_cast<float>(currencyFilled) / currencyNeeded, 0.0f, 1.0f)
                                : 0;
        fill->transform().SetLocalScale({share, 1, share});
    }
}

bool UnlockObject::HasUpgrade() {
    return timerBuild && timerBuild->activeInHierarchy();
}
