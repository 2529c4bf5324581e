#pragma once
// Composite pieces that rooms and screens are built from over and over: patterned floor
// tiles, low walls with a cap, and rounded panels for signs. Each is a description added to
// a MeshBuilder like any shape.
#include "content/models/MeshBuilder.h"

namespace content {

enum class FloorPattern {
    Plain,    // one slab
    Checker,  // cells x cells squares in alternating paints
    Planks,   // `cells` boards across z, each in two staggered lengths
    Framed,   // a field of `first` inside a frame of `second`, as pads are outlined
};

// A square or oblong slab whose walkable top is y = 0, centred on x and z.
struct FloorTile {
    engine::Vec2 size{2, 2};  // x by z
    FloorPattern pattern = FloorPattern::Checker;
    int cells = 4;
    Paint first = Paint::Cream;
    Paint second = Paint::Sand;
    Paint joint = Paint::HoneyDark;  // the slab under the pattern, seen in the joints
    float thickness = 0.12f;
};

// A wall along x from y = 0 up to `height`, with a wider cap on top.
struct LowWall {
    float length = 2;
    float height = 0.6f;
    float thickness = 0.2f;
    float capHeight = 0.08f;
    float capOverhang = 0.04f;  // on each side
    Paint body = Paint::Cream;
    Paint cap = Paint::Honey;
};

// A rounded plate facing -z, centred on the origin, on a darker, larger back plate whose rim
// shows around it.
struct Panel {
    engine::Vec2 size{1.2f, 0.6f};  // x by y
    float thickness = 0.08f;
    float cornerRadius = 0.15f;
    float rim = 0.05f;  // 0 for no back plate
    Paint face = Paint::Cream;
    Paint back = Paint::HoneyDark;
};

void Add(MeshBuilder& builder, const FloorTile& tile, const Placement& at = {});
void Add(MeshBuilder& builder, const LowWall& wall, const Placement& at = {});
void Add(MeshBuilder& builder, const Panel& panel, const Placement& at = {});

}  // namespace content
