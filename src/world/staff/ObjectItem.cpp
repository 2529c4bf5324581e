/*
 * Closes part of the gap to a follower in x and z on each fixed step, once UpdateCubePosition has
 * supplied a follower and switched following on.
 */
#include "world/staff/ObjectItem.h"

#include <algorithm>

#include "engine/time/Time.h"

void ObjectItem::UpdateCubePosition(engine::Transform* newFollower, bool isFollow) {
    follower = newFollower ? &newFollower->gameObject() : nullptr;
    isFollowStart = isFollow;
}

void ObjectItem::FixedUpdate() {
    if (!isFollowStart || !follower) return;
    // With followSpeed 10 and a step of 0.02 s the share is 0.2; the upper limit of 1 keeps a long
    // step from overshooting.
    const float share = std::clamp(followSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    engine::Vec3 at = transform().position();
    const engine::Vec3 target = follower->transform().position();
    at.x += (target.x - at.x) * share;
    at.z += (target.z - at.z) * share;
    transform().SetPosition(at);
}
