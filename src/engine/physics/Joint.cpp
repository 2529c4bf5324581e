/*
 * Holds the settings shared by all joints and hands their lifecycle to the current physics world.
 * Setters store the value and then request a rebuild, so changing several settings requests
 * several rebuilds.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
Joint::~Joint() {
    // The physics service owns the constraint, so the joint asks it to let go instead of deleting
    // anything itself.
    if (registered_ || constraint_)
        if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RemoveJoint(*this);
}

void Joint::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->AddJoint(*this);
}

void Joint::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RemoveJoint(*this);
}

// Called even while the joint is disabled or unregistered, so RebuildJoint must cope with that.
void Joint::Changed() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RebuildJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Changed();
}

void Joint::SetAnchor(const Vec3& local) {
    anchor_ = local;
    Changed();
}

void Joint::SetAxis(const Vec3& local) {
    axis_ = local;
    Changed();
}

void Joint::SetSecondaryAxis(const Vec3& local) {
    secondaryAxis_ = local;
    Changed();
}

void Joint::SetBreakForce(float newtons) {
    breakForce_ = newtons;
    Changed();
}

void Joint::SetEnableCollision(bool value) {
    enableCollision_ = value;
    Changed();
}

}  // namespace engine
