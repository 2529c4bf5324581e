/*
 * Swings the door with tweens of its local rotation, to openRotation or back to zero.
 */
#include "world/rooms/DoorController.h"

#include "engine/tween/Tweens.h"

void DoorController::OpenDoor() {
    engine::Tweens::LocalRotate(transform(), openRotation, duration);
}

void DoorController::CloseDoor() {
    engine::Tweens::LocalRotate(transform(), engine::Vec3(0, 0, 0), duration);
}
