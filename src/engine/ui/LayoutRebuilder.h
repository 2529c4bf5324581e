#pragma once
// The layout pass over one tree of UI elements: sizes wanted bottom-up, then controllers
// top-down, all widths before any height (a text's height depends on its width). The
// canvas system runs it on every canvas once a frame; Canvas::ForceUpdateCanvases runs it
// on demand.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutRebuilder {
  public:
    static void Rebuild(RectTransform& root);

    // What an element wants along an axis (0 horizontal, 1 vertical), from the enabled
    // ILayoutElements on its object: the highest priority with an opinion wins, and the
    // largest of equals. Preferred is never below min; all default to 0.
    static float MinSize(const RectTransform& element, int axis);
    static float PreferredSize(const RectTransform& element, int axis);
    static float FlexibleSize(const RectTransform& element, int axis);
    // Active, not ignoring layout: the elements a layout group arranges.
    static bool TakesPartInLayout(const RectTransform& element);
};

}  // namespace engine
