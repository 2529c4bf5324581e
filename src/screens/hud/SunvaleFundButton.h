#pragma once
// The main-screen button of the inn fund, always shown; from player level 2 it opens the
// fund and passes the step OpenFundPopup. That step's hint flies the button in 2 s of real
// time after the level-up dialog closes.
#include <string>

#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"

class SunvaleFundButton : public UIButton {
  public:
    static constexpr float kFlyInDelaySeconds = 2;  // real time
    static constexpr int kFirstLevel = 2;
    static constexpr const char* kLevelUpPopup = "PlayerLevelUpPopup";
    static constexpr const char* kFundPopup = "ClubFundPopup";

    void Start() override;
    void OnDestroy() override;
    void ClosePopup(const Observer::Payload& payload);
    void OpenPopup();

  private:
    void OnClosed(const std::string& popupName);
    void EndFlyIn();
    // In the claim step, whose hint shows only inside the fund dialog: after a new start
    // the button shows its hand and mask again, once no dialog shows.
    void PointBackInClaimStep();
    bool subscribed = false;
};
