#pragma once
// The base of a plain button of the kit: before its first frame it adds its OnClick to the
// engine button on its object, beside the listeners already there.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace UI::Presenter::Base {

class BaseGameframeButton : public engine::Component {
  public:
    // The engine button on this object, looked for until there is one.
    engine::Button* Button();
    void Start() override;
    virtual void OnClick() = 0;

  private:
    engine::Ref<engine::Button> _button;
};

}  // namespace UI::Presenter::Base
