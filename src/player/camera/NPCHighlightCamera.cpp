#include "player/camera/NPCHighlightCamera.h"

#include "core/bus/SingletonSceneScript.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"

void NPCHighlightCamera::ShowHighlight(engine::GameObject& target, float seconds, bool isAutoReset) {
    ShowHighlight(&target, seconds, isAutoReset);
}

void NPCHighlightCamera::ShowHighlight(engine::GameObject* target, float seconds, bool isAutoReset) {
    if (camera) camera->SetEnabled(true);
    MainCharactersStateManager::SetIsStopMove(true);
    npcFollow = target;
    if (target) PlaceAt(target->transform().position());
    isShowing = true;
    if (camera) camera->priority = priorityCamera;
    if (!isAutoReset) return;
    const float wait = seconds == kDefaultDuration ? duration : seconds;
    DelayedCall(wait, [this] { ResetCamera(true); });
}

void NPCHighlightCamera::ShowHighlightFoV(engine::GameObject* target, float seconds, bool isAutoReset,
                                          float fov) {
    const float previous = camera ? camera->lens.fieldOfView : kResetFieldOfView;
    if (camera) camera->lens.fieldOfView = fov;
    ShowHighlight(target, seconds, isAutoReset);
    if (!isAutoReset) return;
    const float wait = seconds == kDefaultDuration ? duration : seconds;
    DelayedCall(wait, [this, previous] {
        ResetCamera(true);
        if (camera) camera->lens.fieldOfView = previous;
    });
}

void NPCHighlightCamera::ResetCamera(bool isHideTutorial) {
    if (camera) {
        camera->priority = 0;
        camera->lens.fieldOfView = kResetFieldOfView;
    }
    isShowing = false;
    MainCharactersStateManager::SetIsStopMove(false);
    if (camera) camera->SetEnabled(false);
    if (!isHideTutorial) return;
    if (TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance())
        tutorial->HidePopupTutorial();
}

void NPCHighlightCamera::LateUpdate() {
    if (isShowing && npcFollow) PlaceAt(npcFollow->transform().position());
}

void NPCHighlightCamera::PlaceAt(const engine::Vec3& target) {
    if (!camera) return;
    camera->transform().SetPosition({target.x + offset.x, offset.y, target.z + offset.z});
}
