#pragma once
// The jointed bodies of a zombie's limbs. While the zombie walks they are kinematic and
// follow the animated rig; a ragdoll hands them to the simulation, stops the animation
// that would otherwise pull the limbs back, and removes the zombie 2 s (real time) later.
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZombieRagdollController : public engine::Component {
  public:
    static constexpr float kRemoveSeconds = 2;  // real time after the ragdoll starts

    std::vector<engine::Ref<engine::Rigidbody>> _ragdollRigidbodies;  // every body below, on waking
    bool isRagdoll = false;

    bool IsRagdoll() const { return isRagdoll; }

    void Awake() override;
    // Every body kinematic again.
    void DisableRagdoll();
    // Every body simulated; the zombie goes 2 s later.
    void EnableRagdoll();
    // Ragdoll, then `force` as an impulse at `hitPoint` on the body nearest to it.
    void TriggerRagdoll(const engine::Vec3& force, const engine::Vec3& hitPoint);
};
