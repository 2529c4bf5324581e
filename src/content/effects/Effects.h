#pragma once
// The particle effects of the inn, each a row of data: one or more emitter layers that
// play together. An effect's object tree is its root, named after the effect, with one
// child per layer (named after the layer), each carrying a configured engine
// ParticleSystem; an effect group plays, restarts and hides those systems together.
//
//     AddEffect(bed, "SleepZs", {.position = {0, 1.6f, 0}});
//     BlueprintLibrary::Load("Effects/CashPop")
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/effects/EffectTextures.h"
#include "content/models/Palette.h"
#include "content/models/Placement.h"
#include "engine/particles/ParticleModules.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace content {

// How a particle's size runs over its life.
enum class SizeOverLife { Steady, Shrink, Grow, Pop };

struct EffectLayer {
    std::string name;
    EffectTexture texture = EffectTexture::SoftDot;
    engine::Shading shading = engine::Shading::Transparent;
    bool looping = false;
    float duration = 1;  // seconds of one cycle
    float rate = 0;      // particles a second
    int burst = 0;       // particles at the start of each cycle
    engine::FloatRange lifetime{0.6f, 1.0f};
    engine::FloatRange speed{1, 2};
    engine::FloatRange size{0.3f, 0.5f};
    engine::FloatRange tilt{0, 360};  // degrees at birth: letters and hearts stay near upright
    engine::FloatRange spin = 0;      // degrees a second
    Paint color = Paint::Snow;
    Paint colorAlt = Paint::Snow;  // each particle takes a blend of the two
    Paint fadeTo = Paint::Snow;    // colour at the end of life, times the start colour
    float gravity = 0;             // times 9.81 downward; negative rises
    float drag = 0;                // per second
    engine::Vec3 drift{0};         // added velocity, world units a second
    engine::ParticleShapeType shape = engine::ParticleShapeType::Sphere;
    float radius = 0.2f;
    float angle = 25;             // cone spread
    engine::Vec3 aim{-90, 0, 0};  // the shape's rotation: cones point along its +z; this points them up
    SizeOverLife sizeOverLife = SizeOverLife::Shrink;
    bool stretched = false;  // drawn out along the velocity
    int maxParticles = 200;
};

struct EffectRow {
    std::string id;
    bool playOnAwake = false;  // loops start by themselves; one-shots wait to be played
    std::vector<EffectLayer> layers;
};

class Effects {
  public:
    static std::span<const EffectRow> All();
    // Null when there is no such effect.
    static const EffectRow* Find(std::string_view id);
    // Registers every effect as the blueprint "Effects/" + id.
    static void Register();
};

// Builds the effect `id` under `parent`; an unknown id builds an empty, named object.
engine::GameObject& AddEffect(engine::GameObject& parent, std::string_view id, const Placement& at = {});
// Fills `root` with the layers of `row`.
void BuildEffect(engine::GameObject& root, const EffectRow& row);

}  // namespace content
