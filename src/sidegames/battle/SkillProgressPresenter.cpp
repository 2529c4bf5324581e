/*
 * Turns new touches into progress on the skill bar and announces a full bar once per filling. When
 * a progress update completes at the maximum, the bar hides and runs its action, which
 * TapToChargeSkill sets in Awake to offer the skill button.
 */
#include "sidegames/battle/SkillProgressPresenter.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "sidegames/battle/MonsterBattleController.h"

void SkillProgressPresenter::Initialize(float max, float min, float current) {
    ProgressController::Initialize(max, min, current);
    gameObject().SetActive(true);
    // Left set, this flag would make Update ignore taps and keep the action from running on the
    // next filling.
    isFullCharge = false;
}

void SkillProgressPresenter::OnCompleteUpdateProgress() {
    // The flag check keeps a further completed update from running the action twice.
    if (currentValue < maxValue || isFullCharge) return;
    currentValue = maxValue;
    isFullCharge = true;
    gameObject().SetActive(false);
    if (fullChargeAction)
        fullChargeAction();
    else
        engine::log::Error("fullChargeAction is null");
}

void TapToChargeSkill::Awake() {
    ProgressController::Awake();
    fullChargeAction = [] {
        if (auto* battle = SingletonSceneScript<MonsterBattleController>::TryInstance())
            battle->ShowSkillButton();
    };
}

void TapToChargeSkill::Initialize(float max, float min, float current) {
    SkillProgressPresenter::Initialize(max, min, current);
    isClick = false;
}

void TapToChargeSkill::Update() {
    if (isFullCharge) return;
    // A touch is new in exactly one frame, so each tap charges once at any frame rate.
    const auto& touches = engine::Input::touches();
    if (touches.empty() || touches.front().phase != engine::TouchPhase::Began) return;
    AddProgress(tapCharge, true);
}
