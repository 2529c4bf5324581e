#pragma once
// Clips everything below its object to its rectangle (the bounding box on the canvas, so
// keep it unrotated). Nested ones clip to the intersection. Graphics wholly outside are not
// drawn, and raycasts outside miss them. Cheaper than a Mask: no stencil, and the
// graphics inside still batch with those outside.
#include "engine/scene/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
