/*
 * Keeps a target and a hide distance between calls, and uses isShow to gate the per-frame turning
 * of the arrow.
 */
#include "player/camera/MissionDirectionController.h"

void MissionDirectionController::ShowMissionDirection(engine::GameObject& newTarget, float newHideDistance) {
    target = &newTarget;
    hideDistance = newHideDistance;
    if (engine::GameObject* arrow = missionDirection.Get()) arrow->SetActive(true);
    isShow = true;
}

void MissionDirectionController::HideMissionDirection() {
    isShow = false;
    if (engine::GameObject* arrow = missionDirection.Get()) arrow->SetActive(false);
}

void MissionDirectionController::LateUpdate() {
    if (!isShow) return;
    engine::GameObject* goal = target.Get();
    engine::GameObject* arrow = missionDirection.Get();
    if (!goal || !arrow) return;
    const engine::Vec3 to = goal->transform().position();
    // The distance runs from the arrow itself, not from a player object. The test is strict: with
    // a hide distance of 2, a goal 1.9 away hides the arrow and one exactly 2 away does not.
    if (glm::length(to - arrow->transform().position()) < hideDistance) {
        HideMissionDirection();
        return;
    }
    arrow->transform().LookAt(to);
}
