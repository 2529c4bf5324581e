#pragma once
// A billiard table in a guest room: its balls rest frozen until a shot pushes the cue ball
// left or right (in world axes), balls that drop into a pocket vanish with a small burst,
// and a reset puts every ball back where it started.
#include <vector>

#include "engine/base/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

enum class TableDirection { Left = 0, Right = 1 };

class TableBillards : public engine::Component {
  public:
    std::vector<engine::Transform*> lstBallCurrentPosition;  // the balls, children of the table
    TableDirection typeDirection = TableDirection::Left;
    engine::Ref<engine::Rigidbody> mainBall;          // the cue ball
    std::vector<engine::Vec3> lstOriginPositionBall;  // each ball's starting local position

    void Start() override;
    // Every ball's body kinematic (true) or simulated (false).
    void OnAddPhysic(bool physic);
    // Frees the balls and pushes the cue ball along -x (Left) or +x (Right) with `force`
    // newtons over one physics step.
    void Shoot(float force);
    // Every ball back, shown and at rest at its starting place; the bodies stay kinematic
    // or simulated as they are.
    void ResetBall();
};

// A pocket's trigger: a ball (tag "Ball") that enters it is taken off the table.
class Pocket : public engine::Component {
  public:
    static constexpr const char* kBallTag = "Ball";

    engine::Ref<engine::ParticleSystem> vfx;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
