#pragma once
// Holds the body model the player wears: the object below the player's root that carries
// the rig and its animation facade. A skin change replaces `mainCharacter`.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class CharacterSkinController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> mainCharacter;
};
