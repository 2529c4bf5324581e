/*
 * Turns a changing value into the fill of an image, either at once or through one tween. Changes
 * of value pass through FillOf, which needs maximumOffset to match the current range; animated
 * ones then go on to AnimateTo. The tween reads and writes the image through Fill and SetFill, so
 * a bar without an image still runs its tween and its end action.
 */
#include "core/ui/ProgressController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Base::UI {

engine::Image* ProgressController::ProgressImage() {
    if (!progressImage) progressImage = gameObject().GetComponent<engine::Image>();
    return progressImage.Get();
}

void ProgressController::Start() {
    maximumOffset = maxValue - minValue;
}

void ProgressController::Initialize(float max, float min, float current) {
    maxValue = max;
    minValue = min;
    currentValue = current;
    // Must come before SetProgress below, whose FillOf divides by this range.
    maximumOffset = maxValue - minValue;
    SetFill(0);
    SetProgress(currentValue, false);
    isStop = false;
}

float ProgressController::FillOf(float share, float value) const {
    // Keeps an empty range from being a division by zero: with maximum and minimum both 50, a
    // value of 49 gives 0 and 50 gives 1.
    if (maximumOffset <= 0) return value >= maxValue ? 1.0f : 0.0f;
    return share / maximumOffset;
}

float ProgressController::Fill() {
    engine::Image* image = ProgressImage();
    return image ? image->fillAmount : 0;
}

void ProgressController::SetFill(float fill) {
    if (engine::Image* image = ProgressImage()) image->fillAmount = fill;
}

void ProgressController::AddProgress(float value, bool isCheck) {
    if (value == 0) return;
    float target = 0;
    if (progressType == ProgressType::LOADING) {
        currentValue += value;
        // Only the share is capped, not currentValue: on a 0 to 100 bar standing at 100, adding 20
        // leaves currentValue at 120 and the target at 1.
        target = FillOf(std::min(currentValue, maxValue), currentValue);
    } else {
        currentValue -= value;
        target = FillOf(std::max(currentValue, 0.0f), currentValue);
    }
    // Compares targets, not values, so additions to a bar already heading for full do not restart
    // the tween. Without `isCheck` it restarts even for an equal target, and the end action runs
    // once more.
    if (_tweenerCore && isCheck && tweenTarget == target) return;
    AnimateTo(target);
}

void ProgressController::SetProgress(float value, bool isShowEffect) {
    currentValue = value;
    // A LOADING bar from 100 to 300 set to 150 gives (150 - 100) / 200 = 0.25. An HP bar divides
    // the value itself by the range, so 40 on a 0 to 100 bar gives 0.4.
    const float target =
        progressType == ProgressType::LOADING ? FillOf(value - minValue, value) : FillOf(value, value);
    if (!isShowEffect) {
        SetFill(target);
        return;
    }
    if (_tweenerCore) _tweenerCore.Complete();
    AnimateTo(target);
}

void ProgressController::AnimateTo(float target) {
    tweenTarget = target;
    if (!_tweenerCore) {
        // SetAutoKill(false) keeps the tween after it arrives, which lets later changes reuse it.
        // The ease is read only here, so a new easeType has no effect once the tween exists, while
        // effectTime is passed again on each change.
        _tweenerCore =
            engine::Tweens::To(
                *this, [this] { return Fill(); }, [this](float fill) { SetFill(fill); }, target, effectTime)
                .SetEase(easeType)
                .SetAutoKill(false)
                .OnComplete([this] { OnCompleteUpdateProgress(); });
        return;
    }
    _tweenerCore.ChangeValues(Fill(), target, effectTime);
    _tweenerCore.Restart();
}

void ProgressController::Stop() {
    if (_tweenerCore) _tweenerCore.Rewind();
}

void ProgressController::Pause() {
    if (_tweenerCore) _tweenerCore.Pause();
}

void ProgressController::Play() {
    if (_tweenerCore) _tweenerCore.Play();
}

}  // namespace Base::UI
