#pragma once
// The shape of a game object for the physics service: solid, or a trigger that only
// reports overlaps. A collider takes part while it is enabled on an active object; a
// Rigidbody on the same object moves it, otherwise it stays where its transform puts it.
//
// Contacts go to every component of both objects (Component::OnTriggerEnter/Stay/Exit,
// OnCollisionEnter/Exit), also between two triggers and between a trigger and a static
// collider. Disabling, deactivating or destroying a collider ends its contacts without
// an exit; the next time it takes part, touching raises enter again.
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace physics_detail {
struct Body;
}

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // Offset of the shape from the object's pivot, in the object's local space.
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& value);

    // The enabled Rigidbody on the same object, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape as it is now.
    Bounds bounds() const;
    // True while the collider takes part in the simulation.
    bool isSimulated() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // A new shape sized for the object's lossy scale, centred on the collider's centre.
    virtual btCollisionShape* CreateShape(const Vec3& scale) const = 0;
    // Subclasses call this after changing a dimension.
    void ShapeChanged();
    // Character controllers are moved by sweeps and never go to a rigid body.
    virtual bool IsCharacter() const { return false; }
    // A trigger ignores collisions; a character controller never is one.
    void ForceSolid() { isTrigger_ = false; }

  private:
    friend class PhysicsWorld;
    friend class CharacterController;
    friend class Physics;

    bool isTrigger_ = false;
    Vec3 center_{0};
    physics_detail::Body* body_ = nullptr;
    uint32_t part_ = 0;          // compound child index inside a rigid body
    uint32_t registration_ = 0;  // changes each time the collider joins; 0 while out
};

}  // namespace engine
