#pragma once
// Shows the welcome-back dialog once, when the game scene starts: only when an exit time
// has been stored, the tutorial is past the step that unlocks the third room, and the
// player was away at least kMinimumMinutesAway minutes of wall-clock time.
#include "engine/scene/Component.h"

class OfflineEarningOpener : public engine::Component {
  public:
    static constexpr double kMinimumMinutesAway = 5;

    // Whether a start with these facts shows the dialog.
    static bool ShouldOpen(bool exitStored, int tutorialStep, double minutesAway);

    void Start() override;
};
