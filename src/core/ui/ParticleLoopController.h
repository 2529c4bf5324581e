#pragma once
// Plays one particle effect again and again where it stands, with a sound each time: the
// first pass makes the instance, every later one (optionally moved by a random offset)
// restarts it, and passes are `loopDuration` seconds of game time apart.
#include "engine/base/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

class ParticleLoopController : public engine::Component {
  public:
    static constexpr const char* kLoopSound = "Magic_Buff_Fire_2";

    const engine::Blueprint* chosenEffect = nullptr;  // a template whose root has a ParticleSystem
    engine::Vec3 offsetVector{0};                     // random offset range per axis, +-
    float loopDuration = 2;                           // seconds of game time between passes
    engine::Vec3 scaleOffset{1, 1, 1};
    bool isRandom = false;
    engine::Ref<engine::ParticleSystem> effectPlayer;  // the instance, made on the first pass

    void Start() override;

  private:
    engine::Routine Loop();
    // False, logged, when the template has no particle system: the loop then ends.
    bool MakeInstance();
    void Replay();
};
