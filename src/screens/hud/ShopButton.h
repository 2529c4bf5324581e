#pragma once
// The main-screen button of the shop: hidden until its tutorial step, when it flies in
// 2 s of real time after the step begins, with the "Shop Unlock" bubble.
#include "screens/tutorial/TutorialUIButton.h"

class ShopButton : public TutorialUIButton {
  public:
    static constexpr float kFlyInDelaySeconds = 2;  // real time
    static constexpr const char* kShopPopup = "ShopPopup";

    void Start() override;
    void ShowFirstOpenEffect() override;
    void EndFirstOpenButtonEffect() override;
    void OpenPopup();
};
