#pragma once
// The locked look of a room slot that is not built yet: a copy of `lockRoomBlueprint`
// made under this object, at `lockPosition`'s world position and turned to the world
// angles `rotateLockRoom`.
#include "engine/base/Math.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class BuildLockRoom : public engine::Component {
  public:
    const engine::Blueprint* lockRoomBlueprint = nullptr;
    engine::Vec3 rotateLockRoom{0};  // Euler degrees, world
    engine::Ref<engine::GameObject> lockPosition;

    // The copy, or null without a template.
    engine::GameObject* CreateLockRoom();
};
