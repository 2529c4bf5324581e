/*
 * Routes each choice of a tab, by finger or by code, through the tab's own OnPointerDown, whose
 * callback leads to OnChooseTab. The callbacks must therefore be set before ShowTab can switch a
 * page.
 */
#include "core/ui/TabBarController.h"

#include <algorithm>

#include "engine/ui/PointerEvents.h"

void TabBarController::Start() {
    for (const engine::Ref<TabBarButton>& tab : tabs)
        if (TabBarButton* live = tab.Get())
            live->_tapTab = [self = engine::Ref<TabBarController>(this)](TabBarButton* chosen) {
                if (TabBarController* controller = self.Get()) controller->OnChooseTab(chosen);
            };
    ShowTab(0);
}

void TabBarController::ShowTab(int index) {
    if (tabs.empty()) return;
    // Needs the empty check above, since clamp requires a high bound not below the low one. With
    // three tabs, 7 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(tabs.size()) - 1);
    engine::PointerEventData press;
    if (TabBarButton* tab = tabs[index].Get()) tab->OnPointerDown(press);
}

void TabBarController::OnChooseTab(TabBarButton* chosen) {
    int chosenIndex = -1;
    for (size_t i = 0; i < tabs.size(); ++i) {
        TabBarButton* tab = tabs[i].Get();
        if (tab == chosen)
            chosenIndex = static_cast<int>(i);
        else if (tab)
            tab->HideEffect();
    }
    // If the chosen tab is not in `tabs`, chosenIndex stays -1 and every page is hidden.
    for (size_t i = 0; i < tabContents.size(); ++i)
        if (engine::GameObject* page = tabContents[i].Get())
            page->SetActive(static_cast<int>(i) == chosenIndex);
}
