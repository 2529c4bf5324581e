#pragma once
// The tap screen of a hatching: a full-screen button over the stage and the "tap" hint.
#include "core/ui/BasePopup.h"
#include "engine/scene/Ref.h"

class TapToGachaUI;

class EggGachaPopup : public UI::Presenter::Base::BasePopup {
  public:
    engine::Ref<TapToGachaUI> tapToGacha;

    void InitializePopup(const std::any& /*data*/) override {}
};
