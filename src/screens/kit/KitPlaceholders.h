#pragma once
// Parts of the kit that carry nothing yet: a surrender button's holder and three markers.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class ButtonSurrender : public engine::Component {
  public:
    engine::Ref<engine::Button> btnClick;
};

class EffectPosition : public engine::Component {};
class TestCompression : public engine::Component {};
class InputSystemWarning : public engine::Component {};
