/*
 * Steers the main camera from a room's trigger zone. Entering sets angle and field of view and
 * raises isFocusRoom, which ShakeCamera requires; leaving resets both. LateUpdate fades a running
 * shake from the values ShakeCamera stored, without looking at the flag.
 */
#include "player/camera/CameraColiderController.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "player/camera/MainVirtualCinematicController.h"

void CameraColiderController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    if (MainVirtualCinematicController* camera = MainCamera()) {
        camera->ChangeAngle(cameraAngle, duration);
        camera->ChangeFov(cameraFoV, duration);
    }
    isFocusRoom = true;
}

void CameraColiderController::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    if (MainVirtualCinematicController* camera = MainCamera()) camera->ResetCamera(duration);
    isFocusRoom = false;
}

void CameraColiderController::ShakeCamera(float intensity, float time) {
    if (!isFocusRoom) return;
    MainVirtualCinematicController* camera = MainCamera();
    engine::VirtualCamera* view = camera ? camera->Camera() : nullptr;
    if (!view) return;
    view->amplitudeGain = intensity;
    // A new shake overwrites the timer and strength of one still running; they do not add up.
    shakeTimer = time;
    shakeTimerTotal = time;
    startingIntensity = intensity;
}

void CameraColiderController::LateUpdate() {
    if (shakeTimer <= 0) return;
    shakeTimer -= engine::Time::deltaTime();
    // The last step usually takes the timer below 0, and the clamp makes the gain end at exactly 0
    // instead of going negative. Intensity 2 over 0.5 s stands at 1 after 0.25 s.
    const float passed =
        shakeTimerTotal > 0 ? std::clamp(1 - shakeTimer / shakeTimerTotal, 0.0f, 1.0f) : 1.0f;
    MainVirtualCinematicController* camera = MainCamera();
    if (engine::VirtualCamera* view = camera ? camera->Camera() : nullptr)
        view->amplitudeGain = startingIntensity * (1 - passed);
}

MainVirtualCinematicController* CameraColiderController::MainCamera() {
    // The search through the world runs only while the Ref is empty, so a replaced camera is found
    // again.
    if (MainVirtualCinematicController* cached = mainVirtualCamera.Get()) return cached;
    if (engine::World* world = engine::World::Current())
        mainVirtualCamera = world->FindObjectOfType<MainVirtualCinematicController>();
    return mainVirtualCamera.Get();
}
