#pragma once
// The world arrow that points the player toward a target. After every frame it turns to
// look at the target, and it hides itself once it is closer than `hideDistance` (world
// units) to it. The tutorial shows and hides it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MissionDirectionController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> missionDirection;  // the arrow object (set in the scene)
    bool isShow = false;
    engine::Ref<engine::GameObject> target;
    float hideDistance = 2;

    void ShowMissionDirection(engine::GameObject* newTarget, float newHideDistance);
    void HideMissionDirection();
    void LateUpdate() override;
};
