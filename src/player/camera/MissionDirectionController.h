#pragma once
// The world arrow that points the player toward a target: shown on request, it turns
// toward the target after every frame and hides itself once it is closer than the hide
// distance.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MissionDirectionController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> missionDirection;  // the arrow
    bool isShow = false;
    engine::Ref<engine::GameObject> target;
    float hideDistance = 2;  // metres

    void ShowMissionDirection(engine::GameObject& newTarget, float newHideDistance);
    void HideMissionDirection();
    void LateUpdate() override;
};
