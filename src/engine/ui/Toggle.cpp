/*
 * Keeps the check graphic's enabled state in step with the flag, at start and on each set, even
 * one that changes nothing.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Start() {
    if (Graphic* check = graphic.Get()) check->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (Graphic* check = graphic.Get()) check->SetEnabled(value);
    if (isOn_ == value) return;
    isOn_ = value;
    if (notify) onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
