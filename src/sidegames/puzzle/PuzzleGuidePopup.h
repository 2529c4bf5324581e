#pragma once
// The one-time guide to the puzzles, shown by the puzzle button on its first opening;
// closing it opens the jigsaw.
#include "core/ui/BasePopup.h"

class PuzzleGuidePopup : public UI::Presenter::Base::BasePopup {
  public:
    void InitializePopup(const std::any& data) override;
    void HidePopup(UiResultAction endHide, bool isActive) override;
};
