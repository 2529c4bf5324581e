#pragma once
// The shell of a room: a patterned floor and low walls, cut away so the camera sees in.
// The back (+z) and side walls are low, the front wall lower still with a doorway in its
// middle; posts with round caps mark the doorway. Skins give floors and walls their
// paints and patterns, one skin for each player level (the last one holds beyond it).
#include <span>

#include "content/models/MeshBuilder.h"
#include "content/models/Pieces.h"

namespace content {

struct ShellSkin {
    FloorPattern pattern = FloorPattern::Planks;
    int cells = 7;
    Paint floor = Paint::Honey;
    Paint floorAlt = Paint::Sand;  // planks: keep it the floor's paint, or the odd boards line up in a stripe
    Paint joint = Paint::HoneyDark;
    Paint wall = Paint::Cream;
    Paint cap = Paint::Honey;
    Paint skirting = Paint::HoneyDark;  // the band along the foot of the walls, inside
};

class ShellSkins {
  public:
    static std::span<const ShellSkin> All();
    // The skin of a player level from 1; levels past the last use the last.
    static const ShellSkin& OfLevel(int level);
};

struct RoomShell {
    engine::Vec2 size{7, 7};
    ShellSkin skin;
    float wallHeight = 0.9f;
    float frontHeight = 0.35f;
    float doorWidth = 1.6f;
    float thickness = 0.2f;
    bool front = true;
    bool left = true;
    bool right = true;
};

// A doorway's frame standing in a gap of `width`, its opening centred on x = 0.
struct DoorFrame {
    float width = 1.6f;
    float height = 2.3f;
    Paint frame = Paint::HoneyDark;
    Paint mat = Paint::Coral;  // a welcome mat on the floor in front
};
// A door leaf hinged at x = 0, reaching along +x; turned about y to open.
struct DoorLeaf {
    float width = 1.4f;
    float height = 2.1f;
    Paint leaf = Paint::Honey;
    Paint panel = Paint::HoneyDark;
    Paint knob = Paint::Sunflower;
};

void Add(MeshBuilder& builder, const RoomShell& shell, const Placement& at = {});
void Add(MeshBuilder& builder, const DoorFrame& frame, const Placement& at = {});
void Add(MeshBuilder& builder, const DoorLeaf& leaf, const Placement& at = {});

}  // namespace content
