#pragma once
// The sun: a directional light shining along its object's forward direction. The renderer
// uses the first enabled one; with none the scene has ambient light only. Ambient sky and
// ground colours are scene-wide and live in RenderSettings.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
  public:
    Color color = Color::Hex(0xFFE2B8);  // warm afternoon sun
    float intensity = 1.1f;              // a little over 1 reads as a sunny day
    bool shadows = true;
    // How dark a full shadow is: 0 none, 1 only ambient light is left.
    float shadowStrength = 0.8f;

    // The direction the light travels, in world space.
    Vec3 direction() const;
};

}  // namespace engine
