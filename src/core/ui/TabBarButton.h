#pragma once
// One tab of a TabBarController. Pressing it chooses its page at once; it keeps its
// pressed look (its feedback parts stay shown) until another tab is chosen.
#include <functional>

#include "core/ui/UIButton.h"

class TabBarButton : public UIButton {
  public:
    // Set by the controller: chooses this tab.
    std::function<void(TabBarButton*)> _tapTab;

    // Shows the feedback when clickable, then chooses this tab.
    void OnPointerDown(engine::PointerEventData& data) override;
    // Keeps the pressed look.
    void OnPointerUp(engine::PointerEventData& data) override {}
};
