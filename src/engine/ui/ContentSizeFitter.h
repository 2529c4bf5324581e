#pragma once
// Sizes its own element to what the element wants (its text, or its layout group's
// content), per axis, keeping the anchors; pairs with a layout group to make a list's
// content grow with its items.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutProperties.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController {
  public:
    enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

  private:
    void Fit(int axis, FitMode mode);
};

}  // namespace engine
