#pragma once
// Overrides the sizes an element reports to its layout group (priority 1, above what the
// element's image or text would say), or takes it out of the group's layout altogether.
// Negative values leave a size to the others.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutProperties.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
  public:
    bool ignore = false;
    float minWidthValue = -1, preferredWidthValue = -1, flexibleWidthValue = -1;
    float minHeightValue = -1, preferredHeightValue = -1, flexibleHeightValue = -1;
    int priority = 1;

    bool ignoreLayout() const override { return ignore; }
    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

}  // namespace engine
