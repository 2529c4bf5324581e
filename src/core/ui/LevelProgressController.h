#pragma once
// The player's level bar: when a change brings it to full, it runs the end-of-level
// action, once per Initialize.
#include "core/ui/ProgressController.h"
#include "core/ui/UiAction.h"

namespace Base::UI {

class LevelProgressController : public ProgressController {
  public:
    UiAction endLevelProgress;

    // Keeps the end-of-level action.
    void SetUpgradeLevel(UiAction onCompleteALevelTier);
    // At full and not yet stopped: stops and runs the end-of-level action.
    void OnCompleteUpdateProgress() override;
};

}  // namespace Base::UI
