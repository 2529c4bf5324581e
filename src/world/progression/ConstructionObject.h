#pragma once
// The construction zone of a room slot not yet built: shown while the slot is locked,
// hidden by its position once the room stands.
#include "engine/scene/Component.h"

class ConstructionObject : public engine::Component {
  public:
    void Show(bool shown);
};
