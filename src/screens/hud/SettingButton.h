#pragma once
// The main-screen button of the settings dialog; always shown.
#include "core/ui/UIButton.h"

class SettingButton : public UIButton {
  public:
    void Start() override;
    void OpenPopup();
};
