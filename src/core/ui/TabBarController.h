#pragma once
// Switches the pages of a tabbed screen: `tabs[i]` shows `tabContents[i]` and hides the
// other pages. Both lists are set on the scene object, in the same order; the first tab
// is chosen before the first frame.
#include <vector>

#include "core/ui/TabBarButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class TabBarController : public engine::Component {
  public:
    std::vector<engine::Ref<TabBarButton>> tabs;
    std::vector<engine::Ref<engine::GameObject>> tabContents;

    // Wires the tabs and presses the first.
    void Start() override;
    // Presses tab `index`, clamped to the tabs there are; nothing without tabs.
    void ShowTab(int index);

  private:
    void OnChooseTab(TabBarButton* chosen);
};
