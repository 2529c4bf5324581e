#pragma once
// The settings of a particle simulation, one plain struct per module, as an effect author
// fills them in. Times are seconds, angles degrees, speeds units per second; "over
// lifetime" curves and gradients run over a particle's normalised age, 0 at birth and 1
// at death.
#include <functional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/particles/Gradient.h"
#include "engine/time/Random.h"

namespace engine {

// A value that is either a constant or drawn uniformly from [min, max] per particle.
struct FloatRange {
    float min = 0;
    float max = 0;
    FloatRange() = default;
    FloatRange(float constant) : min(constant), max(constant) {}
    FloatRange(float low, float high) : min(low), max(high) {}
    // A constant draws nothing, so changing one setting leaves the others' draws alone.
    float Sample(Random& random) const { return max > min ? random.Range(min, max) : min; }
};

// A colour that is either a constant or blended between two by one draw per particle.
struct ColorRange {
    Color min;
    Color max;
    ColorRange() = default;
    ColorRange(const Color& constant) : min(constant), max(constant) {}
    ColorRange(const Color& a, const Color& b) : min(a), max(b) {}
    Color Sample(Random& random) const { return min == max ? min : Lerp(min, max, random.Value01()); }
};

enum class ParticleSpace : uint8_t {
    Local,  // particles move with the emitter's transform
    World,  // particles stay where they were emitted
};

struct ParticleMainModule {
    float duration = 5;  // one cycle of emission
    bool looping = true;
    bool prewarm = false;  // a looping system starts as if it had run one cycle already
    FloatRange startDelay = 0;
    FloatRange startLifetime = 5;
    FloatRange startSpeed = 5;
    FloatRange startSize = 1;
    FloatRange startRotation = 0;  // degrees, in the billboard's plane
    ColorRange startColor;
    float gravityModifier = 0;  // times 9.81 units/s² downward, in world space
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool useUnscaledTime = false;  // real time, for effects that play while the game is paused
    float simulationSpeed = 1;
    int maxParticles = 1000;
    bool playOnAwake = true;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    FloatRange count = 10;
    int cycles = 1;  // how often it repeats within a cycle of the system
    float interval = 0.01f;
    float probability = 1;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;     // particles a second
    float rateOverDistance = 0;  // particles per unit the emitter moves in the world
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType : uint8_t {
    Point,
    Cone,        // from a disc of `radius`, spreading up to `angle` from the shape's +z
    Sphere,      // outward in every direction
    Hemisphere,  // outward, on the +z side
    Box,         // anywhere in `boxSize`, along +z
    Circle,      // in the shape's x-y plane, outward
    Edge,        // along a line of 2 × `radius` on x, along +z
};

struct ParticleShapeModule {
    bool enabled = true;
    ParticleShapeType type = ParticleShapeType::Cone;
    float angle = 25;
    float radius = 1;
    float radiusThickness = 1;  // 0 emits from the surface or rim only, 1 from the whole volume
    float arc = 360;            // degrees of the cone and circle used
    Vec3 boxSize{1};
    bool randomDirection = false;
    // Placement of the shape relative to the emitter.
    Vec3 position{0};
    Vec3 rotation{0};  // Euler degrees
    Vec3 scale{1};
};

struct VelocityOverLifetimeModule {
    bool enabled = false;
    Vec3Curve linear;  // an extra velocity over normalised age
    ParticleSpace space = ParticleSpace::Local;
    AnimationCurve speedModifier;  // multiplies the particle's own speed; empty means 1
};

struct LimitVelocityModule {
    bool enabled = false;
    float limit = 1;   // units a second
    float dampen = 1;  // share of the excess removed each step, 0..1
    float drag = 0;    // per second, slowing every particle
};

struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;  // multiplies the start colour
};

struct SizeOverLifetimeModule {
    bool enabled = false;
    AnimationCurve size;  // multiplies the start size
};

struct RotationOverLifetimeModule {
    bool enabled = false;
    FloatRange angularVelocity = 45;  // degrees a second
};

// Frames of a sheet of tiles, read left to right and top row first.
struct TextureSheetModule {
    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    AnimationCurve frameOverTime;  // 0..1 over all frames; empty runs through them once
    FloatRange startFrame = 0;     // in frames
    int cycles = 1;                // times through the sheet in a lifetime
};

// Reported when a particle steered by the attractor reaches its target.
struct ParticleArrival {
    int index = 0;        // 0 for the first arrival since the system last started
    bool isLast = false;  // no particle is left and the system will emit no more
    Vec3 position{0};     // the target, in simulation space
};

// Steers particles to a point: after `delay` seconds of its life a particle turns toward
// the target and reaches it `travelSeconds` later, however the target moves meanwhile; it
// then vanishes and its arrival is reported. While the attractor is on, particles don't
// die of age, so every one of them arrives (the currency icons count on that).
struct ParticleAttractorModule {
    bool enabled = false;
    Vec3 target{0};  // world position (for a canvas: canvas pixels)
    float delay = 0.3f;
    float travelSeconds = 0.6f;
    // Called after the step in which the particle arrived; it may restart or clear the system.
    std::function<void(const ParticleArrival&)> onArrival;
};

}  // namespace engine
