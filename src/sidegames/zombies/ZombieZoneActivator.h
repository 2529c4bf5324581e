#pragma once
// What switches a zone on in the scene: while the player is within `activeDistance`,
// it keeps one live copy of the zone's template under itself, making a fresh one in the
// frame after the last has gone (a sentinel zone removes itself after its 8 s), so a
// turret in it seems to stand for good. Far from the player it makes nothing, so a zone
// out of sight costs no more than this check.
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ZombieZoneActivator : public engine::Component {
  public:
    const engine::Blueprint* zoneBlueprint = nullptr;
    float activeDistance = 40;             // metres from the player
    engine::Ref<engine::GameObject> zone;  // the live copy, if any

    void Update() override;
    // Makes the copy when there is none and the player is near.
    void Check();
};
