#pragma once
// A plain follower: keeps the offset it was placed at (its own position when it woke) to
// the player, moving every physics step while the player lets it follow (the stick held).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class MainCharactersStateManager;

class CameraFollow : public engine::Component {
  public:
    engine::Ref<MainCharactersStateManager> mainCharacters;
    engine::Vec3 oldPosition{0};

    void Awake() override;
    void FixedUpdate() override;
};
