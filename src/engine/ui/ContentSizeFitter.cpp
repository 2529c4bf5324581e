/*
 * Sets an element's width and height, one axis at a time, to the minimum or preferred size that
 * LayoutRebuilder reports for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0, horizontalFit);
}
void ContentSizeFitter::SetLayoutVertical() {
    Fit(1, verticalFit);
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = RectTransform::Of(gameObject());
    const float size = mode == FitMode::MinSize ? LayoutRebuilder::MinSize(rt, axis)
                                                : LayoutRebuilder::PreferredSize(rt, axis);
    const auto which = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // The size is written only when it differs, so fitting an element that already fits changes
    // nothing.
    if (rt.rect().size()[axis] != size) rt.SetSizeWithCurrentAnchors(which, size);
}

}  // namespace engine
