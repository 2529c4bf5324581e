/*
 * Drives a service ring by tweening the disc's scale. Initialize sets the range and the shown
 * fill, AddProgress starts the tween to the new fill, and its completion calls loaderCompleted.
 */
#include "world/rooms/ObjectiveLoaderProgressController.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

ObjectiveLoaderProgressController::ObjectiveLoaderProgressController() {
    progressType = Base::UI::ProgressType::LOADING;
}

void ObjectiveLoaderProgressController::ShowFill(float fill) {
    fill_ = fill;
    if (engine::GameObject* disc = fillTransform.Get()) disc->transform().SetLocalScale({fill, 1, fill});
}

void ObjectiveLoaderProgressController::Initialize(float max, float min, float current) {
    // A tween still running would go on writing its own fill over the one set below.
    if (_tweenerCore) _tweenerCore.Kill();
    _tweenerCore = {};
    maxValue = max;
    minValue = min;
    maximumOffset = max - min;
    currentValue = current;
    isStop = false;
    // With min 0, max 10 and current 4 the disc shows 0.4. An empty range shows 0 here, while
    // AddProgress treats it as full.
    ShowFill(maximumOffset > 0 ? std::clamp((current - min) / maximumOffset, 0.0f, 1.0f) : 0.0f);
}

void ObjectiveLoaderProgressController::AddProgress(float value, bool isCheck) {
    currentValue = std::min(currentValue + value, maxValue);
    const float target =
        maximumOffset > 0 ? std::clamp((currentValue - minValue) / maximumOffset, 0.0f, 1.0f) : 1.0f;
    // With isCheck a running tween keeps its old target, although currentValue has already been
    // raised.
    if (isCheck && _tweenerCore && _tweenerCore.IsPlaying()) return;
    if (_tweenerCore) _tweenerCore.Kill();
    // From wherever the ring stands to the target, always over the whole effect time.
    const float seconds = std::max(effectTime, 0.0f);
    _tweenerCore =
        engine::Tweens::To(
            *this, [this] { return fill_; }, [this](float fill) { ShowFill(fill); }, target, seconds)
            .SetEase(engine::Ease::Linear)
            .SetAutoKill(false)
            .OnComplete([this] { OnCompleteUpdateProgress(); });
}

void ObjectiveLoaderProgressController::OnCompleteUpdateProgress() {
    if (loaderCompleted) loaderCompleted();
}
