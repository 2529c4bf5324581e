#pragma once
// An upright capsule moved by sweeps instead of forces: Move slides it along walls and
// floors, climbs steps up to `stepOffset` and slopes up to `slopeLimit`, and never lets
// it pass through solid colliders. Triggers see it like any collider; dynamic bodies
// bump into it as into a kinematic body. The capsule never tips, whatever the object's
// rotation.
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

// Bits returned by CharacterController::Move.
struct CollisionFlags {
    static constexpr uint8_t None = 0;
    static constexpr uint8_t Sides = 1;
    static constexpr uint8_t Above = 2;
    static constexpr uint8_t Below = 4;
};

class CharacterController : public Collider {
  public:
    CharacterController();

    float radius() const { return radius_; }
    void SetRadius(float meters);
    // Tip to tip, meters.
    float height() const { return height_; }
    void SetHeight(float meters);
    // Steepest walkable slope, degrees.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    // Tallest step climbed without jumping, meters.
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float meters) { stepOffset_ = meters; }
    // Gap kept between the capsule and what it touches, meters.
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float meters) { skinWidth_ = meters; }

    // Moves by `displacement` (meters, world space) at once and reports what it touched.
    uint8_t Move(const Vec3& displacement);
    // Moves at `speed` (meters per second, y ignored) for this frame's scaled time, falling
    // with gravity; returns isGrounded().
    bool SimpleMove(const Vec3& speed);
    bool isGrounded() const { return (flags_ & CollisionFlags::Below) != 0; }
    uint8_t collisionFlags() const { return flags_; }
    // Of the last move, meters per second of scaled time.
    const Vec3& velocity() const { return velocity_; }

  protected:
    btCollisionShape* CreateShape(const Vec3& scale) const override;
    bool IsCharacter() const override { return true; }

  private:
    float radius_ = 0.5f;
    float height_ = 2;
    float slopeLimit_ = 45;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.02f;
    uint8_t flags_ = CollisionFlags::None;
    Vec3 velocity_{0};
    float fallSpeed_ = 0;
};

}  // namespace engine
