/*
 * Passes placed cameras to the tour controller, finding the camera on the node's own object if the
 * reference is empty. Nothing is queued without a controller or a camera.
 */
#include "player/camera/ViewrigDirectionNode.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/GameObject.h"
#include "player/camera/ViewrigDirectionController.h"

void ViewrigDirectionNode::Start() {
    if (!viewrigVirtualCamera) viewrigVirtualCamera = gameObject().GetComponent<engine::VirtualCamera>();
}

void ViewrigDirectionNode::PushCameraToQueue() {
    // Repeats the lookup from Start, so a push that arrives before Start has run still finds the
    // camera.
    if (!viewrigVirtualCamera) viewrigVirtualCamera = gameObject().GetComponent<engine::VirtualCamera>();
    auto* tours = SingletonSceneScript<ViewrigDirectionController>::Instance();
    engine::VirtualCamera* camera = viewrigVirtualCamera.Get();
    if (!tours || !camera) return;
    // Set before the push, because the push may start the view at once and that reads the
    // duration. The pace is shared, so it also applies to queued cameras that have not started.
    tours->SetDirectionSpeed(timeSpeed);
    tours->PushViewrigVirtualCamera(*camera);
}

void SpecialViewrigDirectionNode::Start() {
    if (!viewrigVirtualCamera) viewrigVirtualCamera = gameObject().GetComponent<engine::VirtualCamera>();
}

void SpecialViewrigDirectionNode::PushCameraToQueue() {
    if (!viewrigVirtualCamera) viewrigVirtualCamera = gameObject().GetComponent<engine::VirtualCamera>();
    auto* tours = SingletonSceneScript<ViewrigDirectionController>::Instance();
    if (tours && viewrigVirtualCamera) tours->PushSpecialCamera(*viewrigVirtualCamera);
}
