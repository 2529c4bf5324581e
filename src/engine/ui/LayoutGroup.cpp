/*
 * Measures the children of an element and places them in a row or a column, one axis at a time (0
 * horizontal, 1 vertical). The horizontal calculation has to run first, because it gathers the
 * child list that the later steps share. Each calculation stores minimum, preferred and flexible
 * totals, and the matching set step reads them to divide the group's actual size among the
 * children.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

RectTransform& LayoutGroup::rect() {
    return RectTransform::Of(gameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Gathered afresh on each call and reused for both axes, so a child added afterwards is not
    // placed until the next horizontal calculation.
    children_.clear();
    for (Transform* child : transform().children())
        if (auto* rt = child->gameObject().GetComponent<RectTransform>();
            rt && LayoutRebuilder::TakesPartInLayout(*rt))
            children_.push_back(rt);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    // Preferred is raised to at least min, so the span between them, a divisor in
    // SetChildrenAlongAxis, cannot be negative.
    totals_[axis] = {min, std::max(min, preferred), flexible};
}

float LayoutGroup::Alignment(int axis) const {
    return axis == 0 ? HorizontalAlignment(childAlignment) : VerticalAlignmentFromTop(childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) {
    const float required = requiredWithoutPadding + Padding(axis);
    const float available = rect().rect().size()[axis];
    // Alignment is the fraction of the slack put before the content. With 200 available, 10 of
    // padding on each side and content of 100, the slack is 80, so 0.5 starts it at 10 + 40 = 50.
    // Content that is too large makes the slack negative and moves the start back.
    return (axis == 0 ? padding.left : padding.top) + (available - required) * Alignment(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    if (size < 0) size = child.rect().size()[axis];
    const auto edge = axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    child.SetInsetAndSizeFromParentEdge(edge, position, size);
}

// ---------------------------------------------------------------- rows and columns

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutRebuilder::MinSize(child, axis);
        preferred = LayoutRebuilder::PreferredSize(child, axis);
        flexible = LayoutRebuilder::FlexibleSize(child, axis);
    } else {
        // An uncontrolled child reports its current size as both min and preferred, so the group
        // reserves that much and never counts on shrinking it.
        min = preferred = child.rect().size()[axis];
        flexible = 0;
    }
    // Expanding gives a share of at least 1, and a child that asks for 3 keeps 3. For an
    // uncontrolled child this widens only its cell, not the child.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
    const float pad = Padding(axis);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True for a column's widths and a row's heights. There the largest child decides the totals;
    // on the other axis the children add up.
    const bool across = vertical_ != (axis == 1);  // the axis the children do not line up on
    for (const RectTransform* child : children()) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after each child, so the last one is taken back: padding 20, spacing 5
    // and minimums 30 and 40 give 20 + 35 + 45 - 5 = 95. An empty group keeps just its padding.
    if (!across && !children().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = rect().rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = Alignment(axis);
    const bool across = vertical_ != (axis == 1);
    std::vector<RectTransform*> ordered = children();
    // Reverses a copy, so the gathered list stays in hierarchy order for the next step.
    if (reverseArrangement) std::reverse(ordered.begin(), ordered.end());

    if (across) {
        const float inner = size - Padding(axis);
        for (RectTransform* child : ordered) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // With 100 inside the padding, min 20 and preferred 60, a child gets 60, or 100 if it
            // is flexible. The upper bound is never below min, which std::clamp requires; for a
            // non-flexible child PreferredSize ensures that.
            const float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float inCell = (required - child->rect().size()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }

    float position = axis == 0 ? padding.left : padding.top;
    float flexibleShare = 0;
    const Totals& t = totals(axis);
    const float surplus = size - t.preferred;
    if (surplus > 0) {
        // Room beyond the preferred total either moves the whole block by alignment, when nobody
        // is flexible, or is split by flexible weight: size 300, preferred 200 and total weight 2
        // give 50 per unit. StartOffset adds the padding itself, so it is subtracted here.
        if (t.flexible == 0)
            position = StartOffset(axis, t.preferred - Padding(axis));
        else
            flexibleShare = surplus / t.flexible;
    }
    float minToPreferred = 0;
    // Between the totals each child grows by the same fraction: size 150 with min 100 and
    // preferred 200 gives 0.5. Below min it stays 0, so children overflow rather than shrink
    // further. Equal totals are skipped to avoid dividing by zero.
    if (t.min != t.preferred) minToPreferred = std::clamp((size - t.min) / (t.preferred - t.min), 0.0f, 1.0f);
    for (RectTransform* child : ordered) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float inCell = (childSize - child->rect().size()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + inCell);
        }
        // Advances by the cell rather than the child's own size, so an uncontrolled child does not
        // pull its neighbours closer.
        position += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come before CalculateAlongAxis, which would otherwise measure the previous child list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    // Relies on the child list from the horizontal step; LayoutRebuilder has also set the widths
    // by now.
    CalculateAlongAxis(1);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is gathered first here too; a column's wanted width is then that of its widest
    // child plus padding.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalculateAlongAxis(1);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

}  // namespace engine
