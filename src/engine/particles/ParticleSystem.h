#pragma once
// A particle emitter on a scene object: a ParticleSimulation placed at the object's
// transform, and how its particles are drawn. The ParticleService steps it after late
// update and, only while something draws, hands its quads to the renderer as one
// WorldBatch. Random draws come from the world's drawing source, so effects never change
// the simulation.
//
//   auto* puff = object->AddComponent<ParticleSystem>();
//   puff->simulation.main.looping = false;
//   puff->simulation.main.startLifetime = {0.4f, 0.8f};
//   puff->simulation.emission.rateOverTime = 0;
//   puff->simulation.emission.bursts.push_back({0, 20});
//   puff->simulation.shape.type = ParticleShapeType::Sphere;
//   puff->renderer.shading = Shading::Additive;
//   puff->Restart();
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/DrawLists.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

enum class ParticleRenderMode : uint8_t {
    Billboard,            // faces the camera
    StretchedBillboard,   // faces the camera, drawn out behind along the velocity
    HorizontalBillboard,  // lies flat, facing up
};

enum class ParticleStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

struct ParticleRendererSettings {
    bool enabled = true;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    TexturePtr texture;                      // white when empty; texture-sheet frames are tiles of it
    Shading shading = Shading::Transparent;  // Transparent or Additive
    Color tint;                              // multiplies every particle's colour
    float lengthScale = 2;                   // stretched: length in particle sizes
    float velocityScale = 0;                 // stretched: extra length per unit of speed (seconds)
};

class ParticleSystem : public Component {
  public:
    ParticleSimulation simulation;
    ParticleRendererSettings renderer;

    // Each acts on this system and, `withChildren`, on every system below its object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Back to the very beginning and playing: what an effect shown again wants.
    void Restart(bool withChildren = true);
    // Emits now at the transform, whether playing or not.
    void Emit(int count);

    bool isPlaying() const { return simulation.isPlaying(); }
    bool isStopped() const { return simulation.isStopped(); }
    bool isPaused() const { return simulation.isPaused(); }
    bool isEmitting() const { return simulation.isEmitting(); }
    int particleCount() const { return simulation.particleCount(); }

    EmitterPose pose() const;
    // Seconds the service steps this system by in the current frame: scaled or real.
    float FrameDeltaTime() const;
    // Advances the simulation with the emitter where its transform is now.
    void Step(float seconds);
    // Appends this system's quads, facing `camera` (or the -z axis when there is none).
    void BuildBatch(const Camera* camera, WorldBatch& batch) const;

    void OnEnable() override;
};

}  // namespace engine
