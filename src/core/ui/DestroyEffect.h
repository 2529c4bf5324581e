#pragma once
// A trigger volume that destroys whatever enters or rests in it: the floor under effects
// that fall out of the world.
#include "engine/scene/Component.h"

class DestroyEffect : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};
