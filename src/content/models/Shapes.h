#pragma once
// The modelling vocabulary: each shape is a small description, centred on its own origin,
// that MeshBuilder::Add turns into triangles. Lengths are in world units (a character is
// about 2 tall); segment counts are kept low on purpose, the look is chunky low-poly.
#include <vector>

#include "engine/base/Math.h"

namespace content {

// A box whose edges and corners are rounded with `radius`. One segment gives a flat chamfer;
// more give a round edge (rounded up to an even count). A radius of 0 gives a plain box.
struct RoundedBox {
    engine::Vec3 size{1};
    float radius = 0.08f;
    int segments = 2;
};

// A latitude-longitude sphere: `segments` around y, `rings` from pole to pole.
struct Sphere {
    float radius = 0.5f;
    int segments = 12;
    int rings = 8;
};

// A sphere made from a subdivided icosahedron: 20 triangles, times 4 per subdivision.
struct IcoSphere {
    float radius = 0.5f;
    int subdivisions = 1;
};

// A cylinder with round ends, standing on y; `height` is the whole length, caps included.
struct Capsule {
    float radius = 0.25f;
    float height = 1;
    int segments = 12;
    int rings = 3;  // steps across each round end, pole to equator
};

// A cylinder standing on y, centred; its two rims rounded by `bevel`.
struct Cylinder {
    float radius = 0.5f;
    float height = 1;
    float bevel = 0.05f;
    int segments = 12;
    int bevelSegments = 2;
};

// A cone whose base sits at y = 0 and tip at y = height; the base rim rounded by `bevel`,
// the tip by `tipRadius`. The rounding is cut out of the sharp cone, so a rounded rim is a
// little narrower than `radius`.
struct Cone {
    float radius = 0.5f;
    float height = 1;
    float bevel = 0.04f;
    float tipRadius = 0;
    int segments = 12;
    int bevelSegments = 2;
};

// A ring lying flat in the xz plane around y.
struct Torus {
    float radius = 0.5f;  // from the centre to the middle of the tube
    float tubeRadius = 0.15f;
    int segments = 16;  // around the ring
    int sides = 8;      // around the tube
};

// A profile turned around y. Points are (distance from the axis, height), running from the
// bottom up the outside; start and end on the axis for a closed solid. Corners sharper than
// about 50 degrees stay sharp, gentler ones are shaded smooth.
struct Lathe {
    std::vector<engine::Vec2> profile;
    int segments = 12;
};

// A flat outline in the xy plane pushed along z, centred on z = 0, with its edges rounded by
// `bevel`. The front face looks toward -z. Any simple outline works, convex or not, in either
// winding (see Outline.h for ready ones).
struct Extrusion {
    std::vector<engine::Vec2> outline;
    float depth = 0.1f;
    float bevel = 0.02f;
    int bevelSegments = 1;
};

}  // namespace content
