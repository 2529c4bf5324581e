#pragma once
// A button that tours every placed direction camera that is active in the scene, in the
// order the scene holds them.
#include <vector>

#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "player/camera/ViewrigDirectionNode.h"

class HighlightUpgradePosition : public engine::Component {
  public:
    std::vector<engine::Ref<ViewrigDirectionNode>> nodes;  // found on the last click
    engine::Ref<UIButton> highlightButton;

    void Start() override;
    void OnClick();
};
