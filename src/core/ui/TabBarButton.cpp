/*
 * Passes a press on to the controller's callback; a tab that cannot be clicked still switches the
 * page, only without feedback.
 */
#include "core/ui/TabBarButton.h"

void TabBarButton::OnPointerDown(engine::PointerEventData&) {
    if (CanClick()) ShowEffect();
    if (_tapTab) _tapTab(this);
}
