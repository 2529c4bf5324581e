#pragma once
// The settings dialog: music and sound-effect switches, each a pair of buttons of which
// only the one matching the setting shows (the on-button turns it off, the off-button on),
// over a background that shows the switch's state; and a rate button that does nothing on
// this platform. The settings persist in the store ("IsOnMusic", "IsOnSFX").
#include <any>

#include "core/ui/BasePopup.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Image.h"

class SettingPopup : public UI::Presenter::Base::BasePopup {
  public:
    engine::Ref<UIButton> btnClickOnMusic;
    engine::Ref<UIButton> btnClickOffMusic;
    engine::Ref<UIButton> btnClickOnSound;
    engine::Ref<UIButton> btnClickOffSound;
    engine::Ref<UIButton> btnRateUs;
    engine::Ref<engine::Image> backGroundMusic;
    engine::Ref<engine::Image> backGroundEffect;
    engine::SpritePtr bgTurnOn;
    engine::SpritePtr bgTurnOff;

    void Start() override;
    void InitializePopup(const std::any& data) override;
    // Shows the switches as the settings stand.
    void ReSetUI();

  private:
    void SetMusic(bool on);
    void SetSound(bool on);
};
