#pragma once
// Limits everything below its object to the shape of the graphic on the same object,
// taken from that graphic's alpha through the stencil, so any image shape works
// (interlocking jigsaw frames). Masks nest. Raycasts outside the shape miss what is below.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;

class Mask : public Component {
  public:
    // Draws the mask's own graphic too; when false it only shapes the stencil.
    bool showMaskGraphic = true;
    // Texels less opaque than this are outside the shape.
    float alphaCutoff = 0.01f;

    // The graphic that gives the shape, or null when the mask does nothing (no graphic,
    // or it is disabled).
    Graphic* maskGraphic() const;
    // A point in the local space of the mask's object lies inside the shape.
    bool Contains(Vec2 localPoint) const;
};

}  // namespace engine
