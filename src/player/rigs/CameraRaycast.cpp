/*
 * Turns a press on the world into a tap on the object under the pointer. Update casts a ray from
 * the main camera and hands the struck object and hit point to its ITapable. AddRigidbody is a
 * separate entry that pushes a struck object and is not part of the tap path.
 */
#include "player/rigs/CameraRaycast.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "player/rigs/ITapable.h"
#include "player/rigs/RigPointer.h"

namespace {
constexpr engine::Vec3 kPushOfLooseObject{0, 0, 10};
constexpr engine::Vec3 kPushOfBody{0, 0, 100};
}  // namespace

void CameraRaycast::Update() {
    if (ignoreRaycast || !rigs::PointerPressed()) return;
    const engine::Vec2 pointer = rigs::PointerPosition();
    // A press on the interface must not also tap the world behind it. Without an event system the
    // press goes straight to the ray.
    if (engine::EventSystem* events = engine::EventSystem::current();
        events && events->IsPointerOverUi(pointer))
        return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(pointer);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, rayLenght, hit, layerMask)) return;
    engine::Transform* struck = hit.transform();
    if (!struck) return;
    engine::GameObject& object = struck->gameObject();
    engine::log::Info("Raycast hit: {}", object.name());
    if (auto* tapable = object.GetComponent<Controller::Tap::ITapable>())
        tapable->TapToSceneNode(object, hit.point);
}

void CameraRaycast::AddRigidbody(const engine::RaycastHit& hit) {
    engine::Transform* struck = hit.transform();
    if (!struck) return;
    engine::GameObject& object = struck->gameObject();
    // An existing body gets the push of 100. An object without one gains a body and a push of 10,
    // so a second call on it pushes with 100.
    if (auto* body = object.GetComponent<engine::Rigidbody>()) {
        body->AddForce(kPushOfBody, engine::ForceMode::Impulse);
        return;
    }
    object.AddComponent<engine::Rigidbody>()->AddForce(kPushOfLooseObject, engine::ForceMode::Impulse);
}
