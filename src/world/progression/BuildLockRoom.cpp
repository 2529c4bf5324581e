/*
 * Makes the copy as a child of this object first and then places it by world values.
 */
#include "world/progression/BuildLockRoom.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

engine::GameObject* BuildLockRoom::CreateLockRoom() {
    if (!lockRoomBlueprint) return nullptr;
    engine::GameObject* room = engine::World::Current()->Instantiate(*lockRoomBlueprint, &transform());
    const engine::Vec3 at = lockPosition ? lockPosition->transform().position() : transform().position();
    // World rotation is set after parenting, so this object's own turn is not added to it.
    room->transform().SetPositionAndRotation(at, engine::QuatFromEuler(rotateLockRoom));
    return room;
}
