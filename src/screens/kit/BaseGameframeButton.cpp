/*
 * Looks the engine button up on first use and passes its clicks to OnClick; without a button,
 * Start adds nothing.
 */
#include "screens/kit/BaseGameframeButton.h"

#include "engine/scene/GameObject.h"

namespace UI::Presenter::Base {

engine::Button* BaseGameframeButton::Button() {
    if (!_button) _button = gameObject().GetComponent<engine::Button>();
    return _button.Get();
}

void BaseGameframeButton::Start() {
    if (engine::Button* button = Button()) button->onClick.AddListener([this] { OnClick(); }, this);
}

}  // namespace UI::Presenter::Base
