#pragma once
// Grows or shrinks the cells of a grid with the screen's width (cells are authored for a
// 1080-wide screen), once, before the first frame.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/GridLayoutGroup.h"

class GridLayoutController : public engine::Component {
  public:
    static constexpr float kReferenceWidth = 1080;

    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;  // its own object's when unset

    static engine::Vec2 CellSizeFor(engine::Vec2 authored, float screenWidth);
    void Start() override { ResizeCellsToFitScreen(); }
    void ResizeCellsToFitScreen();
};
