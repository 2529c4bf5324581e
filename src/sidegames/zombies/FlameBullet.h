#pragma once
// A flame: each zombie the flame bullet touches catches a small fire and dies a second
// (real time) later, once per bullet however often it is touched.
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Zombie;

class FlameEffect : public engine::Component {
  public:
    engine::Ref<Zombie> zombie;
    float time = 0;  // real seconds until it dies

    // Remembers both; the zombie dies `time` seconds later.
    void SetupEffect(Zombie* target, float seconds);
};

class FlameBullet : public engine::Component {
  public:
    const engine::Blueprint* smallFlameParticle = nullptr;  // a FlameEffect template
    float duration = 1;                                     // real seconds
    std::vector<engine::Ref<Zombie>> zombieList;            // already set alight

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Sets the zombie alight unless this bullet already has.
    void CreateFlameEffect(Zombie& zombie);

  private:
    void Touch(engine::GameObject* other);
};
