/*
 * Decides whether a touch landed on one object, leaving the ray cast for last, after the touch, UI
 * and camera tests have passed.
 */
#include "screens/kit/WorldPress.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace kit {

bool PressedThisFrame(const engine::GameObject& object) {
    const auto& touches = engine::Input::touches();
    // Only the frame in which the touch begins counts, so a held finger does not press again.
    if (touches.empty() || touches.front().phase != engine::TouchPhase::Began) return false;
    const engine::Vec2 at = touches.front().position;
    if (engine::EventSystem* events = engine::EventSystem::current(); events && events->IsPointerOverUi(at))
        return false;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(at);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, camera->farClipPlane, hit)) return false;
    // The hit must be on this very object; a collider on its child or parent does not count.
    return hit.collider && &hit.collider->gameObject() == &object;
}

}  // namespace kit
