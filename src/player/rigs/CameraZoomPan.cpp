/*
 * Moves the camera by pointer drags and resizes its view by zoom steps, with both ending in the
 * same clamp against the map's edges. Awake takes those edges from the renderer's bounds once, so
 * Update and Zoom work from stored numbers. A press stores the world point under the finger, and
 * later frames of the drag measure against it.
 */
#include "player/rigs/CameraZoomPan.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "player/rigs/RigPointer.h"

void CameraZoomPan::Awake() {
    cam = engine::Camera::main();
    if (!mapRenderer) return;
    const engine::Vec3 centre = mapRenderer->transform().position();
    const engine::Vec3 half = mapRenderer->worldBounds().size() * 0.5f;
    mapMinX = centre.x - half.x;
    mapMaxX = centre.x + half.x;
    mapMinY = centre.y - half.y;
    mapMaxY = centre.y + half.y;
}

void CameraZoomPan::Update() {
    if (!cam) return;
    const engine::Vec2 pointer = rigs::PointerPosition();
    if (rigs::PointerPressed()) dragOrigin = cam->ScreenToWorldPoint({pointer, 0});
    if (!rigs::PointerHeld() || rigs::PointerPressed()) return;
    // The camera shifts by the gap between the pressed world point and the one now under the
    // finger, which brings the pressed point back under it.
    const engine::Vec3 difference = dragOrigin - cam->ScreenToWorldPoint({pointer, 0});
    cam->transform().SetPosition(ClampCamera(cam->transform().position() + difference));
}

engine::Vec3 CameraZoomPan::ClampCamera(engine::Vec3 target) const {
    if (!cam) return target;
    const float height = cam->orthographicSize;
    const float width = height * cam->aspect();
    // A map narrower than the view keeps the view on its middle.
    const auto limit = [](float value, float low, float high) {
        return low > high ? (low + high) * 0.5f : std::clamp(value, low, high);
    };
    // With edges at -5 and 5, a half-width of 3 lets x run from -2 to 2; a half-width of 6 gives
    // limits 1 and -1, so x rests at 0.
    return {limit(target.x, mapMinX + width, mapMaxX - width),
            limit(target.y, mapMinY + height, mapMaxY - height), target.z};
}

void CameraZoomPan::Zoom(float change) {
    if (!cam) return;
    cam->orthographicSize = std::clamp(cam->orthographicSize + change, minCamSize, maxCamSize);
    // Zooming out near an edge would show what lies past the map, so the position is clamped again
    // for the new size.
    cam->transform().SetPosition(ClampCamera(cam->transform().position()));
}

void CameraZoomPan::ZoomIn() {
    Zoom(-zoomStep);
}

void CameraZoomPan::ZoomOut() {
    Zoom(zoomStep);
}
