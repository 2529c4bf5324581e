/*
 * Shows and hides the UI through its canvas component alone, leaving the object's active state
 * untouched. The other OnShow overloads end in the virtual OnShow(), so overriding that one
 * affects them too.
 */
#include "core/ui/BaseUI.h"

#include "engine/scene/GameObject.h"

void BaseUI::Awake() {
    Initiation();
}

void BaseUI::Initiation() {
    FindCanvas();
}

engine::Canvas* BaseUI::FindCanvas() {
    // Searched again on each call until a canvas is found.
    if (!canvas) canvas = gameObject().GetComponentInChildren<engine::Canvas>(true);
    return canvas.Get();
}

void BaseUI::OnShow() {
    if (engine::Canvas* shown = FindCanvas()) shown->SetEnabled(true);
}

void BaseUI::OnShow(const std::any&) {
    OnShow();
}

void BaseUI::OnShow(UiAction onClose) {
    onClosePopup = std::move(onClose);
    OnShow();
}

void BaseUI::OnShow(UiResultAction) {
    OnShow();
}

void BaseUI::OnHide() {
    if (engine::Canvas* hidden = FindCanvas()) hidden->SetEnabled(false);
    // The action is kept after it runs, so it runs on later hides too until it is replaced.
    if (onClosePopup) onClosePopup();
}
