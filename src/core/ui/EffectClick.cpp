/*
 * Start connects the button's clicks to the virtual OnClick, or does nothing when the object has
 * no Button.
 */
#include "core/ui/EffectClick.h"

#include "engine/scene/GameObject.h"

void EffectClick::Start() {
    _button = gameObject().GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) button->onClick.AddListener([this] { OnClick(); }, this);
}
