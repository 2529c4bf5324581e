#include "player/camera/MissionDirectionController.h"

#include "engine/base/Math.h"

void MissionDirectionController::ShowMissionDirection(engine::GameObject* newTarget, float newHideDistance) {
    target = newTarget;
    hideDistance = newHideDistance;
    if (missionDirection) missionDirection->SetActive(true);
    isShow = true;
}

void MissionDirectionController::HideMissionDirection() {
    isShow = false;
    if (missionDirection) missionDirection->SetActive(false);
}

void MissionDirectionController::LateUpdate() {
    if (!isShow || !target || !missionDirection) return;
    engine::Transform& arrow = missionDirection->transform();
    const engine::Vec3 goal = target->transform().position();
    if (glm::distance(arrow.position(), goal) < hideDistance) {
        missionDirection->SetActive(false);
        return;
    }
    arrow.LookAt(goal);
}
