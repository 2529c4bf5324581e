#pragma once
// The look of the scene that belongs to no single object: ambient light from the sky and
// the ground, the fog that fades distance into the horizon, and how far shadows reach.
// Scenes set it at load; it is process-wide and back to its defaults with each new world.
#include "engine/base/Math.h"

namespace engine {

struct RenderSettings {
    // Hemisphere ambient: surfaces facing up take the sky colour, those facing down the
    // ground colour. A cool sky keeps the shadowed sides blue-ish and soft.
    Color ambientSky = Color::Hex(0x9CBCF0);
    Color ambientGround = Color::Hex(0xC4AA86);
    float ambientIntensity = 0.55f;

    // Linear fog by distance from the camera, in world units. With `fogFromCamera` the
    // fog takes each camera's background colour, so far things melt into the sky.
    bool fog = true;
    float fogStart = 45;
    float fogEnd = 140;
    bool fogFromCamera = true;
    Color fogColor = Color::Hex(0x9ED8F0);

    // Multiplies what the sun would have lit where a shadow falls: a cool tint keeps
    // shadows blue-ish and soft rather than a dirty grey.
    Color shadowTint = Color::Hex(0xB8C4F4);

    // Shadows cover the view up to this distance from the camera (world units), then fade.
    float shadowDistance = 45;
    // Spacing of the shadow filter's taps, in shadow-map texels: the soft edge is about
    // three times as wide, plus one texel. Above 1 the edge grows but begins to band.
    float shadowSoftness = 1.0f;

    // Light that bounces under the sun: how much the sun's colour warms the ambient.
    float sunBounce = 0.06f;

    static RenderSettings& Current();
    static void Reset();
};

}  // namespace engine
