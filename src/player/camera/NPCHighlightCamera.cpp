/*
 * Drives one virtual camera through a highlight: showing enables it, freezes the player and raises
 * its priority, and ResetCamera undoes all three. Between the two, LateUpdate keeps the camera
 * over npcFollow as long as isShowing is set and the target lives. Timed endings are delayed calls
 * into ResetCamera.
 */
#include "player/camera/NPCHighlightCamera.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"

void NPCHighlightCamera::ShowHighlight(engine::GameObject& target, float seconds, bool isAutoReset) {
    ShowHighlight(&target, seconds, isAutoReset);
}

void NPCHighlightCamera::ShowHighlight(engine::GameObject* target, float seconds, bool isAutoReset) {
    engine::VirtualCamera* view = camera.Get();
    if (view) view->SetEnabled(true);
    MainCharactersStateManager::SetIsStopMove(true);
    // A null target clears the follow, which makes LateUpdate leave the camera's position alone.
    // MoveToPos depends on that: with a live followed target its pan would be overwritten every
    // frame.
    npcFollow = target;
    if (view && target) view->transform().SetPosition(CameraPositionFor(target->transform().position()));
    isShowing = true;
    if (view) view->priority = priorityCamera;
    if (!isAutoReset) return;
    const float delay = seconds == kDefaultDuration ? duration : seconds;
    DelayedCall(delay, [this] { ResetCamera(true); });
}

void NPCHighlightCamera::ShowHighlightFoV(engine::GameObject* target, float seconds, bool isAutoReset,
                                          float fov) {
    engine::VirtualCamera* view = camera.Get();
    // Read before the new value is written, since this is what the delayed call below puts back.
    const float previous = view ? view->lens.fieldOfView : kResetFieldOfView;
    if (view) view->lens.fieldOfView = fov;
    ShowHighlight(target, seconds, isAutoReset);
    if (!isAutoReset) return;
    const float delay = seconds == kDefaultDuration ? duration : seconds;
    // ResetCamera writes 40 degrees itself, so the earlier value has to be written after it. A
    // camera that had 50 and was highlighted at 30 goes to 40 and then 50 within this call.
    DelayedCall(delay, [this, previous] {
        ResetCamera(true);
        if (engine::VirtualCamera* live = camera.Get()) live->lens.fieldOfView = previous;
    });
}

void NPCHighlightCamera::MoveToPos(const engine::Vec3& pos, float seconds) {
    engine::VirtualCamera* view = camera.Get();
    if (!view) return;
    engine::Tweens::Move(view->transform(), CameraPositionFor(pos), seconds).SetEase(engine::Ease::OutSine);
}

void NPCHighlightCamera::ResetCamera(bool isHideTutorial) {
    if (engine::VirtualCamera* view = camera.Get()) {
        view->priority = 0;
        view->lens.fieldOfView = kResetFieldOfView;
        view->SetEnabled(false);
    }
    // npcFollow keeps its value; clearing this flag is what stops the following. The player is
    // released even when there is no camera.
    isShowing = false;
    MainCharactersStateManager::SetIsStopMove(false);
    if (!isHideTutorial) return;
    if (auto* tutorial = SingletonSceneScript<TutorialController>::Instance()) tutorial->HidePopupTutorial();
}

bool NPCHighlightCamera::CheckFarDistance(const engine::Vec3& pos, float minDistance) {
    MainCharactersStateManager* player = Player();
    if (!player) return false;
    return glm::length(player->transform().position() - pos) > minDistance;
}

void NPCHighlightCamera::LateUpdate() {
    if (!isShowing) return;
    engine::GameObject* target = npcFollow.Get();
    engine::VirtualCamera* view = camera.Get();
    if (!target || !view) return;
    view->transform().SetPosition(CameraPositionFor(target->transform().position()));
}

engine::Vec3 NPCHighlightCamera::CameraPositionFor(const engine::Vec3& target) const {
    // Only x and z are relative to the target. With the default offset, a target at (3, 1, 5)
    // gives (3, 16, -4), so uneven ground does not make the camera bob.
    return {target.x + offset.x, offset.y, target.z + offset.z};
}

MainCharactersStateManager* NPCHighlightCamera::Player() {
    // The search of the world runs only while the cached reference is empty, which includes the
    // case of a player destroyed since the last call.
    if (MainCharactersStateManager* cached = mainCharactersStateManager.Get()) return cached;
    if (engine::World* world = engine::World::Current())
        mainCharactersStateManager = world->FindObjectOfType<MainCharactersStateManager>();
    return mainCharactersStateManager.Get();
}
