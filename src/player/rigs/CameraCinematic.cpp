/*
 * Tweens the object out to a pose and back, relying on StartEffect to record the position that
 * EndEffect returns to.
 */
#include "player/rigs/CameraCinematic.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void CameraCinematic::Start() {
    // The rotation to return to is taken once, here, while the position is taken anew by each
    // StartEffect.
    originRotation = transform().eulerAngles();
}

void CameraCinematic::StartEffect() {
    const engine::Vec3 here = transform().position();
    originPosition = here;
    move_ = engine::Tweens::Move(transform(), {position.x, position.y, here.z - position.z}, duration);
    turn_ = engine::Tweens::Rotate(transform(), rotation, duration);
}

void CameraCinematic::MoveCamera(engine::Vec3 newPos, float time) {
    move_ = engine::Tweens::Move(transform(), transform().position() - newPos, time);
}

void CameraCinematic::EndEffect(std::function<void()> action) {
    turn_ = engine::Tweens::Rotate(transform(), originRotation, duration);
    move_ = engine::Tweens::Move(transform(), originPosition, duration).OnComplete([this, action] {
        // Finishes the turn along with the move, so the action finds both done.
        turn_.Complete();
        if (action) action();
    });
}
