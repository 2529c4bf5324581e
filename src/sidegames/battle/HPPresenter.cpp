/*
 * Shows a fighter's HP as a number running alongside the inherited progress bar, and reports
 * death. TakeDamage starts both movements; OnCompleteUpdateProgress then decides whether the
 * fighter has died and calls Dead. Initialize resets the number and isDead for a new fight.
 */
#include "sidegames/battle/HPPresenter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"

void HPPresenter::Initialize(float max, float min, float current) {
    ProgressController::Initialize(max, min, current);
    // A count still running from before would go on writing over the fresh number, so it is
    // dropped rather than completed.
    if (hpTextTween.IsActive()) hpTextTween.Kill();
    UpdateText(static_cast<int>(current));
    isDead = false;
}

void HPPresenter::SetInformation(int level, const std::string& path) {
    if (engine::Text* text = levelText.Get())
        text->text = fmt::format(kLevelFormat, level);
    else
        engine::log::Warn("Level Text is null");
    if (engine::Image* avatar = avatarImage.Get())
        avatar->sprite = engine::Resources::TryLoad<engine::Sprite>(path);
    else
        engine::log::Warn("Avatar Image Not set");
}

void HPPresenter::UpdateText(int value) {
    if (engine::Text* text = HPText.Get())
        text->text = fmt::format("{}", value);
    else
        engine::log::Warn("HPText is null");
}

void HPPresenter::TakeDamage(int damage) {
    // Caps the hit at the HP left: 45 against 30 becomes 30, and the number counts from 30 to 0.
    damage = std::min(damage, static_cast<int>(currentValue));
    if (damage <= 0) {
        engine::log::Warn("Amount is zero");
        return;
    }
    // An earlier count is finished first, so that two counts never write the same text.
    if (hpTextTween.IsActive()) hpTextTween.Complete();
    const long long from = static_cast<long long>(currentValue);
    hpTextTween = engine::Tweens::Counter(*this, from, from - damage, effectTime, [this](long long value) {
                      UpdateText(static_cast<int>(value));
                  }).SetEase(easeType);
    AddProgress(static_cast<float>(damage), true);
}

void HPPresenter::OnCompleteUpdateProgress() {
    if (currentValue > 0 || isDead) return;
    currentValue = 0;
    Dead();
}

void HPPresenter::Dead() {
    // Set before the action runs, so a further completion of the bar, even one caused by the
    // action, does not report the death again.
    isDead = true;
    if (deadAction)
        deadAction();
    else
        engine::log::Error("DeadAction is null");
}
