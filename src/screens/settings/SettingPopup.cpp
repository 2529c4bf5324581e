/*
 * Start wires the switch buttons; a click writes the new value to SoundController, and ReSetUI
 * then redraws both switches from what the controller reports. The popup keeps no copy of the
 * settings, so each showing and each click reads them anew.
 */
#include "screens/settings/SettingPopup.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "engine/scene/GameObject.h"

namespace {

void ShowOnly(const engine::Ref<UIButton>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void SettingPopup::Start() {
    if (btnClickOnMusic) btnClickOnMusic->SetUpEvent([this] { SetMusic(false); }, true);
    if (btnClickOffMusic) btnClickOffMusic->SetUpEvent([this] { SetMusic(true); }, true);
    if (btnClickOnSound) btnClickOnSound->SetUpEvent([this] { SetSound(false); }, true);
    if (btnClickOffSound) btnClickOffSound->SetUpEvent([this] { SetSound(true); }, true);
    if (btnRateUs) btnRateUs->SetUpEvent([] {}, true);
}

void SettingPopup::InitializePopup(const std::any& /*data*/) {
    ReSetUI();
}

void SettingPopup::SetMusic(bool on) {
    if (auto* sound = SingletonSceneScript<SoundController>::Instance()) sound->SetIsOnMusic(on);
    ReSetUI();
}

void SettingPopup::SetSound(bool on) {
    if (auto* sound = SingletonSceneScript<SoundController>::Instance()) sound->SetIsOnSoundEffect(on);
    ReSetUI();
}

void SettingPopup::ReSetUI() {
    auto* sound = SingletonSceneScript<SoundController>::Instance();
    // The null test comes first: without a controller both switches read as off, and a click
    // changes nothing.
    const bool music = sound && sound->IsOnMusic();
    const bool effects = sound && sound->IsOnSoundEffect();
    if (backGroundMusic) backGroundMusic->sprite = music ? bgTurnOn : bgTurnOff;
    if (backGroundEffect) backGroundEffect->sprite = effects ? bgTurnOn : bgTurnOff;
    // The two calls of a pair get opposite values, so one button replaces the other: with music
    // on, btnClickOnMusic is active and btnClickOffMusic is not.
    ShowOnly(btnClickOnMusic, music);
    ShowOnly(btnClickOffMusic, !music);
    ShowOnly(btnClickOnSound, effects);
    ShowOnly(btnClickOffSound, !effects);
}
