#pragma once
// The marker over a clean spot during the step CleanRoom: whenever the spot is enabled in
// that step its marker shows and the direction arrow points at it; otherwise the marker hides.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class CleanObjectiveTutorial : public engine::Component {
  public:
    // World units from the spot at which the arrow hides.
    static constexpr float kArrowHideDistance = 10;

    engine::Ref<engine::GameObject> tutorialObj;  // the marker

    void OnEnable() override;
};
