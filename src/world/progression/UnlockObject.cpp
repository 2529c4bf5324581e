#include "world/progression/UnlockObject.h"

#include <climits>
#include <cmath>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/CalcUtils.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "player/controller/CharactersCheckingUnlock.h"

namespace {

constexpr int kVibrateMilliseconds = 30;
constexpr int kVibrateAmplitude = 30;
constexpr float kVibratePeriodSeconds = 0.15f;
constexpr float kSoundStepsPerSecond = 20;

MoneyLocalData* Wallet() {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    return holder ? holder->MoneyLocalData() : nullptr;
}

Base::Vibrate::VibrateController* Vibration() {
    return SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance();
}

}  // namespace

int UnlockObject::SoundStep(int price, float fillSeconds) {
    const float quotient = static_cast<float>(price) / (fillSeconds * kSoundStepsPerSecond);
    const int step = std::isfinite(quotient) ? static_cast<int>(quotient) : INT_MIN;
    return std::max(step, kMinSoundStep);
}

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
    if (!isStart) return;
    if (!timerTweenerCore.IsActive() || timerTweenerCore.IsPlaying())
        CreateFillerTween();
    else
        timerTweenerCore.Play();  // a paused fill goes on with its old values and duration
    if (CharactersCheckingUnlock* sensor = CheckingUnlock()) sensor->StartFillingEffect(&gameObject());
    somethingCallBack = std::move(callBack);
    if (auto* vibration = Vibration())
        vibration->VibrateLoop(kVibrateMilliseconds, kVibrateAmplitude, kVibratePeriodSeconds);
}

void UnlockObject::CreateFillerTween() {
    UpdateCurrencyText();
    soundStep = SoundStep(currencyNeeded, effectTime);
    const float duration = currencyNeeded > 0
                               ? effectTime - effectTime * static_cast<float>(currencyFilled) / currencyNeeded
                               : 0;
    if (timerTweenerCore.IsActive()) {
        timerTweenerCore.ChangeValues(currencyFilled, currencyNeeded, duration);
        timerTweenerCore.Restart();
        return;
    }
    const int from = currencyFilled;
    timerTweenerCore = engine::Tweens::To(
                           *this, [from] { return static_cast<float>(from); },
                           [this](float value) { OnFillStep(static_cast<int>(std::nearbyint(value))); },
                           static_cast<float>(currencyNeeded), duration)
                           .SetEase(effectType)
                           .SetAutoKill(false)
                           .OnStart([] { PlaySound(SoundIDEnum::ID_11); })
                           .OnUpdate([this] { UpdateCurrencyText(); })
                           .OnComplete([this] { OnFillTweenEnded(); });
    timerTweenerCore.ChangeStartValue(static_cast<float>(from));
}

void UnlockObject::OnFillStep(int value) {
    if (UpdateCurrency(value)) currencyFilled = value;
    if (soundStep != 0 && value % soundStep == 0) PlaySound(SoundIDEnum::ID_11);
}

void UnlockObject::OnFillTweenEnded() {
    // The tween can reach its end on a step the wallet refused; the pad is paid only when
    // the whole price is in, so it waits for the next start to ask for the rest.
    if (currencyFilled < currencyNeeded) {
        timerTweenerCore.Kill();
        timerTweenerCore = {};
        OnStopUnlock();
        return;
    }
    OnFillCompleted(true);
}

bool UnlockObject::UpdateCurrency(int value) {
    const int price = value - currencyFilled;
    MoneyLocalData* wallet = Wallet();
    if (wallet && wallet->CheckCurrency(static_cast<float>(price))) {
        wallet->AddCurrencyAndNotify(currencyFilled - value);
        return true;
    }
    OnStopUnlock();
    return false;
}

bool UnlockObject::UpdateCurrencyAndSave(int value) {
    engine::PlayerPrefs::Transaction transaction;
    if (!UnlockObject::UpdateCurrency(value)) return false;
    saveData.filledCurrency = value;
    SaveData(saveData);
    return true;
}

void UnlockObject::OnStopUnlock() {
    if (timerTweenerCore.IsActive()) timerTweenerCore.Pause();
    if (CharactersCheckingUnlock* sensor = CheckingUnlock()) sensor->StopFillingEffect();
    if (auto* vibration = Vibration()) vibration->CancelVibrate();
}

void UnlockObject::OnFillCompleted(bool hasEffect) {
    if (hasEffect) PlaySound(SoundIDEnum::ID_12);
    if (CharactersCheckingUnlock* sensor = CheckingUnlock()) sensor->StopFillingEffect();
    timerTweenerCore.Kill();
    timerTweenerCore = {};
    if (auto* vibration = Vibration()) vibration->CancelVibrate();
}

void UnlockObject::UpdateCurrencyText() {
    if (currencyText) currencyText->text = CalcUtils::FormatNumber(currencyNeeded - currencyFilled);
    if (fill) {
        const float share = currencyNeeded > 0
                                ? std::clamp(static_cast<float>(currencyFilled) / currencyNeeded, 0.0f, 1.0f)
                                : 0;
        fill->transform().SetLocalScale({share, 1, share});
    }
}

bool UnlockObject::HasUpgrade() {
    return timerBuild && timerBuild->activeInHierarchy();
}
