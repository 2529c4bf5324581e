#pragma once
// The HUD button that lights up while a guest waits with a special request; a press (or a
// new request during the tutorial's battle step) points the camera at that guest.
#include "core/ui/UIButton.h"

class SpecialRequestButton : public UIButton {
  public:
    static constexpr float kDirectionSeconds = 2;

    void Start() override;
    void ShowDirection();
};
