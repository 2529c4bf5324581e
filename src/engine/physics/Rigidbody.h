#pragma once
// Puts the object's solid colliders under the physics service's control. A dynamic body
// is moved by gravity, forces and contacts and writes its pose into the transform after
// every physics step; a kinematic body follows its transform (or MovePosition) and
// pushes dynamic bodies without being pushed. Resting bodies fall asleep and cost
// nothing until something wakes them.
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

namespace physics_detail {
struct Body;
}

enum class ForceMode : uint8_t {
    Force,           // newtons, applied over the next physics step
    Acceleration,    // meters per second squared over the next step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // meters per second, at once, whatever the mass
};

// Bits of Rigidbody::constraints(): axes the simulation may not move or turn.
struct RigidbodyConstraints {
    static constexpr uint8_t None = 0;
    static constexpr uint8_t FreezePositionX = 1, FreezePositionY = 2, FreezePositionZ = 4;
    static constexpr uint8_t FreezeRotationX = 8, FreezeRotationY = 16, FreezeRotationZ = 32;
    static constexpr uint8_t FreezePosition = 7, FreezeRotation = 56, FreezeAll = 63;
};

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float kilograms);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    // Velocity lost per second, as a fraction: 0 keeps it, 1 roughly halves it in a second.
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    uint8_t constraints() const { return constraints_; }
    void SetConstraints(uint8_t freezeBits);

    // Meters per second and radians per second, world space.
    Vec3 velocity() const;
    void SetVelocity(const Vec3& value);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& value);
    // The pose of the body as simulated (the transform's until the body joins).
    Vec3 position() const;
    Quat rotation() const;
    Vec3 worldCenterOfMass() const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // Pushes away from `position`, weaker with distance to the centre of mass and nothing
    // beyond `radius` (a radius of 0 means everywhere at full force). The push direction is
    // taken from a point `upwardsModifier` meters below the explosion, which throws bodies up.
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    // Kinematic bodies travel there during the next step, pushing what is in the way;
    // dynamic bodies are placed there before it.
    void MovePosition(const Vec3& target);
    void MoveRotation(const Quat& target);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    float mass_ = 1;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    uint8_t constraints_ = RigidbodyConstraints::None;
    Vec3 velocity_{0};  // kept while the body is out of the simulation
    Vec3 angularVelocity_{0};
    Vec3 pendingForce_{0};  // forces added before the body joined
    bool hasMoveTarget_ = false;
    Vec3 movePosition_{0};
    Quat moveRotation_{1, 0, 0, 0};
    bool registered_ = false;
    physics_detail::Body* body_ = nullptr;
};

}  // namespace engine
