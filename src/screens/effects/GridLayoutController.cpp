/*
 * Scales a grid's cell size by the ratio of screen width to reference width; a 100-unit cell
 * becomes 50 on a 540-wide screen.
 */
#include "screens/effects/GridLayoutController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

engine::Vec2 GridLayoutController::CellSizeFor(engine::Vec2 authored, float screenWidth) {
    return authored * (screenWidth / kReferenceWidth);
}

void GridLayoutController::ResizeCellsToFitScreen() {
    if (!gridLayoutGroup) gridLayoutGroup = gameObject().GetComponent<engine::GridLayoutGroup>();
    if (!gridLayoutGroup) return;
    // The result overwrites its own input, so a second call would scale the cells again.
    gridLayoutGroup->cellSize = CellSizeFor(gridLayoutGroup->cellSize, engine::Canvas::ScreenSize().x);
}
