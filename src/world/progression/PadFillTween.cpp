/*
 * Moves a pad's paid amount towards its price by offering each rounded tween value to the pad's
 * payment step. Start either builds the tween or reuses the active one, and the callbacks read the
 * current steps through this object, so a reused tween calls the newest ones. The paid amount
 * changes only on accepted values, and the end of the tween compares it with the price to choose
 * between completion and a short ending.
 */
#include "world/progression/PadFillTween.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kSoundStepsPerSecond = 20;

void PlaySound(SoundIDEnum sound) {
    if (SoundController* player = SingletonSceneScript<SoundController>::TryInstance())
        player->PlaySound(sound);
}

}  // namespace

int PadFillTween::SoundStep(int price, float fillSeconds) {
    const float quotient = static_cast<float>(price) / (fillSeconds * kSoundStepsPerSecond);
    // A price of 2000 over 2 s gives 2000 / 40 = 50, while 200 gives 5 and is raised to 10. A fill
    // time of 0 gives no finite quotient; it is caught before the cast and also ends at 10.
    const int step = std::isfinite(quotient) ? static_cast<int>(quotient) : INT_MIN;
    return std::max(step, kMinSoundStep);
}

MoneyLocalData* PadFillTween::Wallet() {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    return holder ? holder->MoneyLocalData() : nullptr;
}

bool PadFillTween::PayFromWallet(int filled, int value) {
    MoneyLocalData* wallet = Wallet();
    if (!wallet || !wallet->CheckCurrency(static_cast<float>(value - filled))) return false;
    // Negative on purpose: going from 100 to 130 adds -30.
    wallet->AddCurrencyAndNotify(filled - value);
    return true;
}

void PadFillTween::Start(const engine::Component& owner, int& filled, int needed, float effectTime,
                         engine::Ease ease, Steps steps) {
    steps_ = std::move(steps);
    filled_ = &filled;
    needed_ = needed;
    soundStep_ = SoundStep(needed, effectTime);
    // Keeps the fill speed even: with 250 of 1000 paid and 2 s in full, 1.5 s remain. A price of 0
    // would divide by zero, so it gets no duration.
    const float duration = needed > 0 ? effectTime - effectTime * static_cast<float>(filled) / needed : 0;
    if (tween_.IsActive()) {
        tween_.ChangeValues(filled, needed, duration);
        tween_.Restart();
        return;
    }
    Create(owner, duration, ease);
}

void PadFillTween::Create(const engine::Component& owner, float duration, engine::Ease ease) {
    // The start is captured as a fixed number, because the paid amount itself moves while the
    // tween runs.
    const int from = *filled_;
    tween_ = engine::Tweens::To(
                 owner, [from] { return static_cast<float>(from); },
                 [this](float value) { OnValue(static_cast<int>(std::nearbyint(value))); },
                 static_cast<float>(needed_), duration)
                 .SetEase(ease)
                 .SetAutoKill(false)
                 .OnStart([] { PlaySound(SoundIDEnum::ID_11); })
                 .OnUpdate([this] {
                     if (steps_.updated) steps_.updated();
                 })
                 .OnComplete([this] { OnEnded(); });
    tween_.ChangeStartValue(static_cast<float>(from));
}

void PadFillTween::OnValue(int value) {
    // After a refusal the paid amount stays behind, so a later accepted value covers the whole
    // gap: paid 100, refused at 130, then 160 asks for 60.
    if (steps_.pay && steps_.pay(value)) *filled_ = value;
    // Rounded values can jump over a multiple, and then that sound is skipped.
    if (soundStep_ != 0 && value % soundStep_ == 0) PlaySound(SoundIDEnum::ID_11);
}

void PadFillTween::OnEnded() {
    // The tween can reach its end on a step the wallet refused; only the whole price pays.
    if (*filled_ < needed_) {
        // Killed before the callback, so a Start made from it builds a new tween from the amount
        // really paid.
        Kill();
        if (steps_.shortEnded) steps_.shortEnded();
        return;
    }
    if (steps_.paid) steps_.paid();
}

void PadFillTween::Resume() const {
    if (tween_.IsActive()) tween_.Play();
}

void PadFillTween::Pause() const {
    if (tween_.IsActive()) tween_.Pause();
}

void PadFillTween::Kill() {
    tween_.Kill();
    // An empty handle makes the next Start build a tween instead of restarting this one.
    tween_ = {};
}
