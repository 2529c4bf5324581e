#pragma once
// Tells the player when their progress stops reaching the disk. It watches the store's
// failed writes each frame; on the first failure, and again at most every
// `repeatSeconds` of real time while writes keep failing, it logs and shows a toast
// ("Disk full: progress not saved" or "Progress could not be saved").
// Play goes on; the game keeps its values in memory and writes them again on their next
// change. Failures from before the scene started (a launch on a full disk) are told on
// its first frame.
#include "engine/scene/Component.h"

namespace UI::Presenter::Base {

class SaveFailureNotice : public engine::Component {
  public:
    static constexpr const char* kDiskFullText = "Disk full: progress not saved";
    static constexpr const char* kWriteFailedText = "Progress could not be saved";
    float repeatSeconds = 30;

    void Update() override;

  private:
    // Shared by every notice, as the store is: a notice left from an earlier scene and the
    // current one tell each failure once between them.
    inline static const void* watched_ = nullptr;
    inline static unsigned long long seenFailures_ = 0;
    inline static double toldAt_ = -1;
};

}  // namespace UI::Presenter::Base
