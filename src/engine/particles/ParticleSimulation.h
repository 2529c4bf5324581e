#pragma once
// The simulation of one particle emitter, free of any scene object: it owns the settings
// modules and the live particles, and moves them when told how far time went and where
// the emitter is. The ParticleSystem component drives one in the world; a canvas effect
// can drive one in canvas pixels. Every random draw comes from the source handed in, so
// the caller decides which (effects use the world's drawing random source).
//
//   ParticleSimulation sparks;
//   sparks.main.looping = false;
//   sparks.emission.rateOverTime = 0;
//   sparks.emission.bursts.push_back({0, 30});
//   sparks.Play(pose, random);
//   sparks.Simulate(deltaSeconds, pose, random);   // once a frame
#include <vector>

#include "engine/base/Math.h"
#include "engine/particles/ParticleModules.h"
#include "engine/time/Random.h"

namespace engine {

// Where the emitter is this step.
struct EmitterPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 TransformPoint(const Vec3& local) const { return position + rotation * (local * scale); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
};

struct Particle {
    Vec3 position{0};  // in simulation space: emitter-local or world
    Vec3 velocity{0};
    float age = 0;  // seconds
    float lifetime = 1;
    float startSize = 1;
    float size = 1;
    float rotation = 0;  // degrees
    float angularVelocity = 0;
    Color startColor;
    Color color;
    float startFrame = 0;
    float steer = -1;  // attractor progress 0..1; negative until the particle turns
};

class ParticleSimulation {
  public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;
    LimitVelocityModule limitVelocity;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    TextureSheetModule textureSheet;
    ParticleAttractorModule attractor;

    // Starts emitting from the beginning of a cycle (after the start delay); resumes a paused
    // system; restarts the emission of one that was stopped but still has particles.
    void Play(const EmitterPose& pose, Random& random);
    // Stops emitting; live particles play out unless `clear`.
    void Stop(bool clear = false);
    // Holds everything still until Play.
    void Pause();
    void Clear();
    // Emits now, whether playing or not, within the max particle count.
    void Emit(int count, const EmitterPose& pose, Random& random);
    // Advances by `seconds` (before `main.simulationSpeed`) with the emitter now at `pose`:
    // emits what falls in that time, spread along the emitter's path, and moves the rest.
    void Simulate(float seconds, const EmitterPose& pose, Random& random);

    // Playing until stopped and empty, or until a non-looping cycle ends and its particles die.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current emission cycle.
    float time() const { return cycleTime_; }

    // A particle's position in the world, for one emitter pose.
    Vec3 WorldPosition(const Particle& particle, const EmitterPose& pose) const;
    // The texture-sheet frame a particle shows, 0 when the sheet is off.
    int FrameOf(const Particle& particle) const;

  private:
    void EmitWindow(float from, float to, float stepOffset, float stepSeconds, const EmitterPose& pose,
                    Random& random);
    bool EmitOne(const EmitterPose& pose, float preAgeSeconds, Random& random);
    void SampleShape(Random& random, Vec3& position, Vec3& direction) const;
    void UpdateParticles(const EmitterPose& pose);
    void ReportArrivals();
    float CycleSeconds() const;

    std::vector<Particle> particles_;
    std::vector<float> stepSeconds_;  // per particle, during a step: how long it moves
    std::vector<Vec3> arrived_;       // targets reached in the current step
    EmitterPose previousPose_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool stepping_ = false;
    float delayLeft_ = 0;
    float cycleTime_ = 0;
    double rateCarry_ = 0;
    double distanceCarry_ = 0;
    int arrivals_ = 0;
};

}  // namespace engine
