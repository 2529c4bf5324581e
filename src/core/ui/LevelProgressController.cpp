/*
 * Runs the stored end-of-level action when a finished progress update finds the bar full.
 */
#include "core/ui/LevelProgressController.h"

namespace Base::UI {

void LevelProgressController::SetUpgradeLevel(UiAction onCompleteALevelTier) {
    endLevelProgress = std::move(onCompleteALevelTier);
}

void LevelProgressController::OnCompleteUpdateProgress() {
    if (currentValue < maxValue || isStop) return;
    // Raised first, so an update set off by the action does not run it again.
    isStop = true;
    if (endLevelProgress) endLevelProgress();
}

}  // namespace Base::UI
