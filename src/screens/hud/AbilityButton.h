#pragma once
// The main-screen button of the ability dialog. It shows once the tutorial is past the step
// OpenAbilityPopup; it flies in at that step, after the room upgrade dialog closes with
// Room_2 at level 2, and the tap on it (the step's masked copy) passes the step. Its red
// dot tells whether the tokens pay the next ability step.
#include <string>

#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Image.h"

class AbilityButton : public UIButton {
  public:
    static constexpr float kFlyInDelaySeconds = 1;  // real time
    static constexpr const char* kUpgradeRoomPopup = "PopupUpgradeRoom";

    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> iconNotifi;

    void Start() override;
    void OnDestroy() override;
    void ClosePopup(const Observer::Payload& payload);
    void OpenPopup();
    void PushNoti(const Observer::Payload& payload);

  private:
    engine::Image* Image();
    void OnClosed(const std::string& popupName);
    void EndFlyIn();
    // In the upgrade step, with the ability dialog not open: shows the hand and mask on
    // the button again, so that a new start or a dialog closed without the upgrade still
    // leads back to it.
    void PointBackInUpgradeStep();
    bool subscribed = false;
};
