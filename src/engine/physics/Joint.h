#pragma once
// Ties the Rigidbody on this object to `connectedBody` (or to the world when it has none)
// at `anchor`, a point in this object's local space. The joint's frame is taken from the
// bodies' poses when the joint joins the simulation: its x axis is `axis`, its y axis
// `secondaryAxis`, both in this object's local space. A joint whose force exceeds
// `breakForce` breaks and is destroyed.
#include <limits>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class Rigidbody;

class Joint : public Component {
  public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vec3& anchor() const { return anchor_; }
    void SetAnchor(const Vec3& local);
    const Vec3& axis() const { return axis_; }
    void SetAxis(const Vec3& local);
    const Vec3& secondaryAxis() const { return secondaryAxis_; }
    void SetSecondaryAxis(const Vec3& local);
    // Newtons; infinity never breaks.
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float newtons);
    // Whether the two bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool value);
    bool isConnected() const { return constraint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Builds the constraint between `a` (this object's body) and `b`, with the joint frame
    // given in each body's own frame (x = axis, y = secondary axis).
    virtual btTypedConstraint* CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                                                const btTransform& frameInB) const = 0;
    // Subclasses call this after changing a limit.
    void Changed();

  private:
    friend class PhysicsWorld;

    Ref<Rigidbody> connectedBody_;
    Vec3 anchor_{0};
    Vec3 axis_{1, 0, 0};
    Vec3 secondaryAxis_{0, 1, 0};
    float breakForce_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    bool registered_ = false;
    btTypedConstraint* constraint_ = nullptr;  // owned by the physics service
};

}  // namespace engine
