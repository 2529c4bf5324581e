/*
 * Records the offset when a target is set, then closes part of the remaining gap in every
 * LateUpdate.
 */
#include "core/ui/MoveToObject.h"

#include "engine/time/Time.h"

void MoveToObject::SetObjectFollow(engine::GameObject& obj) {
    objFollow = &obj;
    _followOffset = transform().position() - obj.transform().position();
}

void MoveToObject::LateUpdate() {
    engine::GameObject* target = objFollow.Get();
    if (!target) return;
    const engine::Vec3 gap = target->transform().position() + _followOffset - transform().position();
    // A gap of 2 units with a 0.02 s frame moves 2 * 0.02 * 4 = 0.16 units.
    transform().Translate(gap * engine::Time::deltaTime() * kFollowRate);
    // A gap shorter than 0.00001 units gives no usable direction, so the facing is kept.
    if (glm::dot(gap, gap) > 1e-10f) transform().LookAt(transform().position() + gap);
}
