#pragma once
// The base of layout groups, which arrange the active children of their element: padding,
// alignment of the children inside it, and the totals the group reports as its own
// wanted size (so a ContentSizeFitter can wrap it). Children are placed from the top-left
// corner, with their anchors moved there.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totals_[0].min; }
    float preferredWidth() const override { return totals_[0].preferred; }
    float flexibleWidth() const override { return totals_[0].flexible; }
    float minHeight() const override { return totals_[1].min; }
    float preferredHeight() const override { return totals_[1].preferred; }
    float flexibleHeight() const override { return totals_[1].flexible; }

  protected:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    RectTransform& rect();
    const std::vector<RectTransform*>& children() const { return children_; }
    void SetTotals(int axis, float min, float preferred, float flexible);
    const Totals& totals(int axis) const { return totals_[axis]; }
    float Padding(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    float Alignment(int axis) const;
    // Where content of this size starts along the axis (from the left or the top), padding
    // and alignment included.
    float StartOffset(int axis, float requiredWithoutPadding);
    // Places a child from the left (axis 0) or the top (axis 1); a negative size keeps its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);

  private:
    std::vector<RectTransform*> children_;
    Totals totals_[2];
};

// Children in one row (horizontal) or one column (vertical), with spacing between them.
// With `childControl*` the group sets the children's sizes from what they want (min,
// preferred, then flexible share of what is left); `childForceExpand*` gives every
// child a flexible share so that they fill the group.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

  private:
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                    float& flexible) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine
