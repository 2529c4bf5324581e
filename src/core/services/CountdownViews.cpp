/*
 * Turns three kinds of countdown into pictures and text. TimeConditionUI sets its cover from the
 * values of the TimeCondition it extends, RealtimeCountdown compares its end with the current
 * date-time each frame, and CooldownPresenter puts its own actions on a CooldownController. A
 * missing image, label or bar is skipped while the timing goes on.
 */
#include "core/services/CountdownViews.h"

#include <fmt/format.h>

#include "core/data/DateTime.h"
#include "core/data/Utils.h"
#include "core/ui/LevelProgressController.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TimeConditionUI::Awake() {
    if (!coverFiled) coverFiled = gameObject().GetComponentInChildren<engine::Image>(true);
}

void TimeConditionUI::OnAddListener(std::function<void()> timingCompleted) {
    TimeCondition::OnAddListener(std::move(timingCompleted));
    if (coverFiled) coverFiled->fillAmount = 0;
}

void TimeConditionUI::UpdateTiming() {
    // Before the first start the target is 0: the cover stays full.
    if (coverFiled) coverFiled->fillAmount = timeTarget > 0 ? 1 - timeCurrent / timeTarget : 1;
    if (onUpdateCallBack) onUpdateCallBack(timeCurrent);
}

void RealtimeCountdown::Initializer(long long end) {
    endTime = end;
    if (!timeText) timeText = gameObject().GetComponent<engine::Text>();
}

void RealtimeCountdown::Initializer(long long end, long long timeConfig) {
    Initializer(end);
    _timeConfig = timeConfig;
    if (_levelProgressController) _levelProgressController->Initialize(static_cast<float>(timeConfig), 0, 0);
}

void RealtimeCountdown::LateUpdate() {
    if (endTime <= 0) return;
    const DateTime now = DateTime::Now();
    if (now.ticks >= endTime) {
        if (endAction) endAction();
        // 0 marks the countdown as idle, so the end action does not run again on later frames.
        endTime = 0;
        gameObject().SetActive(false);
        return;
    }
    const TimeSpan left{endTime - now.ticks};
    if (timeText) timeText->text = Utils::GetTime(left);
    // The bar shows elapsed whole seconds: with a _timeConfig of 60 and 44.5 seconds left, 60 - 44
    // gives 16.
    if (_levelProgressController)
        _levelProgressController->SetProgress(
            static_cast<float>(_timeConfig - static_cast<long long>(left.TotalSeconds())), true);
}

void CooldownPresenter::Start() {
    if (!cooldownController) cooldownController = gameObject().GetComponent<Cooldown::CooldownController>();
    if (!cooldownController) return;
    // These replace the controller's actions, and StartCooldown copies them, so a countdown
    // started earlier keeps the old ones.
    cooldownController->updateAction = [this](Cooldown::CooldownData& data) { UpdateUI(data); };
    cooldownController->endCooldown = [this] { EndCooldown(); };
}

void CooldownPresenter::UpdateUI(Cooldown::CooldownData& data) {
    // The fraction is cut off and minutes are not split into hours: 125.9 gives 02:05 and 3725
    // gives 62:05.
    const int remaining = static_cast<int>(data.RemainingTime);
    if (txtCooldownTime) txtCooldownTime->text = fmt::format("{:02}:{:02}", remaining / 60, remaining % 60);
}

void CooldownPresenter::EndCooldown() {
    engine::log::Info("End Cooldown");
}
