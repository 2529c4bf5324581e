/*
 * Describes the particle effects of the zombie scenery as data rows and registers each as a
 * template under "Effects/" and its id. The weapon and cast builders reach them by name: some
 * attach an effect by its bare id, while the laser's glow and the death puff are loaded by full
 * path. Nothing ties those strings to the rows at compile time, so a renamed id has to be changed
 * at its users as well. The rows start playing as soon as they wake.
 */
#include "content/zombies/ZombieEffects.h"

#include <vector>

#include "content/effects/Effects.h"
#include "engine/scene/Blueprint.h"

namespace content {
namespace {

using engine::ParticleShapeType;

// Two patterns run through the table. Lasting effects loop and emit at a steady `rate`; one-off
// effects have a `duration` and throw their particles in a `burst`. At 55 particles a second
// living 0.5 to 0.8 s, the fire on a zombie holds about 36 at a time, and the jet at 90 a second
// for 0.15 to 0.3 s about 20. Raising a rate or a lifetime raises that load for each burning
// zombie or flying flame.
std::vector<EffectRow> Rows() {
    // A field left out keeps its default from the row's or layer's type. Fields that are given
    // have to stay in the order in which the type declares them, or the designated initializers do
    // not compile.
    return {
        // Wider than the body and rising past the head, or the body hides it from above.
        {.id = "ZombieFlame",
         .playOnAwake = true,
         .layers = {{.name = "Fire",
                     .looping = true,
                     .rate = 55,
                     .lifetime = {0.5f, 0.8f},
                     .speed = {0.9f, 1.6f},
                     .size = {0.45f, 0.8f},
                     .color = Paint::Sunflower,
                     .colorAlt = Paint::Coral,
                     .fadeTo = Paint::CoralDark,
                     .gravity = -0.6f,
                     .radius = 0.6f,
                     .sizeOverLife = SizeOverLife::Shrink},
                    {.name = "Smoke",
                     .looping = true,
                     .rate = 8,
                     .lifetime = {0.6f, 0.9f},
                     .speed = {0.5f, 0.8f},
                     .size = {0.3f, 0.5f},
                     .color = Paint::Stone,
                     .colorAlt = Paint::Slate,
                     .fadeTo = Paint::Slate,
                     .gravity = -0.2f,
                     .radius = 0.3f,
                     .sizeOverLife = SizeOverLife::Grow}}},
        {.id = "FlameJet",
         .playOnAwake = true,
         .layers = {{.name = "Fire",
                     .looping = true,
                     .rate = 90,
                     .lifetime = {0.15f, 0.3f},
                     .speed = {0.2f, 0.6f},
                     .size = {0.35f, 0.6f},
                     .color = Paint::Sunflower,
                     .colorAlt = Paint::Coral,
                     .fadeTo = Paint::CoralDark,
                     .radius = 0.2f}}},
        {.id = "ZombieBlast",
         .playOnAwake = true,
         .layers = {{.name = "Flash",
                     .duration = 0.5f,
                     .burst = 40,
                     .lifetime = {0.3f, 0.6f},
                     .speed = {4, 9},
                     .size = {0.6f, 1.1f},
                     .color = Paint::Sunflower,
                     .colorAlt = Paint::Coral,
                     .fadeTo = Paint::CoralDark,
                     .drag = 3,
                     .radius = 0.5f},
                    {.name = "Smoke",
                     .duration = 1.2f,
                     .burst = 24,
                     .lifetime = {0.8f, 1.3f},
                     .speed = {1.5f, 3.5f},
                     .size = {0.9f, 1.5f},
                     .color = Paint::Stone,
                     .colorAlt = Paint::Slate,
                     .fadeTo = Paint::Slate,
                     .gravity = -0.15f,
                     .drag = 2,
                     .radius = 0.8f,
                     .sizeOverLife = SizeOverLife::Grow}}},
        {.id = "ZombiePuff",
         .playOnAwake = true,
         .layers = {{.name = "Puff",
                     .duration = 0.6f,
                     .burst = 16,
                     .lifetime = {0.5f, 0.8f},
                     .speed = {1, 2.2f},
                     .size = {0.5f, 0.8f},
                     .color = Paint::Stone,
                     .colorAlt = Paint::Mint,
                     .fadeTo = Paint::Slate,
                     .drag = 2,
                     .radius = 0.4f,
                     .sizeOverLife = SizeOverLife::Pop}}},
        {.id = "LaserGlow",
         .playOnAwake = true,
         .layers = {{.name = "Glow",
                     .looping = true,
                     .rate = 30,
                     .lifetime = {0.15f, 0.3f},
                     .speed = {0.2f, 0.8f},
                     .size = {0.25f, 0.45f},
                     .color = Paint::Coral,
                     .colorAlt = Paint::Blush,
                     .fadeTo = Paint::Violet,
                     .radius = 0.08f}}},
        {.id = "ShellTrail",
         .playOnAwake = true,
         .layers = {{.name = "Streak",
                     .texture = EffectTexture::Spark,
                     .looping = true,
                     .rate = 60,
                     .lifetime = {0.08f, 0.14f},
                     .speed = {0, 0.2f},
                     .size = {0.25f, 0.35f},
                     .color = Paint::Sunflower,
                     .colorAlt = Paint::Snow,
                     .fadeTo = Paint::Coral,
                     .radius = 0.02f}}},
    };
}

}  // namespace

// Called by RegisterWeapons, so registering the weapons or the cast brings the effects along.
void RegisterZombieEffects() {
    // The table is a temporary that lives as long as the loop, and `row` refers into it.
    for (const EffectRow& row : Rows()) {
        // Captures the row by value, layers included, because the builder runs when the table is
        // already gone; a captured reference would dangle. The id serves twice: "ZombiePuff"
        // becomes the path "Effects/ZombiePuff" and, bare, the template's name, so each row needs
        // an id of its own.
        engine::BlueprintLibrary::Register(
            "Effects/" + row.id, {row.id, [row](engine::GameObject& root) { BuildEffect(root, row); }});
    }
}

}  // namespace content
