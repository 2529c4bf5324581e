/*
 * Builds the room around the furniture: floor, low walls with skirting, an optional front with a
 * doorway, and separate door frame and leaf. A skin chosen by level supplies the floor pattern and
 * paints, which the RoomShell overload reads from the shell it is given. Walls are laid inside the
 * room's outer size, so their offsets all derive from half the size and the wall thickness. Each
 * Add works between a Push and a Pop of its placement.
 */
#include "content/props/models/Shell.h"

#include <algorithm>
#include <vector>

#include "content/props/models/Blocks.h"

namespace content {

namespace {

// The order is the level order, first entry for level 1. Fields left out of an entry keep
// ShellSkin's own defaults. The static vector is built once on first use and never changed, so the
// spans and references handed out stay valid.
const std::vector<ShellSkin>& Skins() {
    static const std::vector<ShellSkin> skins{
        {.pattern = FloorPattern::Planks, .cells = 10, .floor = Paint::Sand, .floorAlt = Paint::Sand},
        {.pattern = FloorPattern::Checker,
         .cells = 6,
         .floor = Paint::Cream,
         .floorAlt = Paint::Sky,
         .joint = Paint::SkyDark,
         .wall = Paint::Cream,
         .cap = Paint::SkyDark,
         .skirting = Paint::Sky},
        {.pattern = FloorPattern::Planks,
         .cells = 10,
         .floor = Paint::Honey,
         .floorAlt = Paint::Honey,
         .joint = Paint::Cocoa,
         .wall = Paint::Blush,
         .cap = Paint::CoralDark,
         .skirting = Paint::Coral},
        {.pattern = FloorPattern::Checker,
         .cells = 6,
         .floor = Paint::Mint,
         .floorAlt = Paint::Cream,
         .joint = Paint::LeafDark,
         .wall = Paint::Cream,
         .cap = Paint::Leaf,
         .skirting = Paint::LeafDark},
        {.pattern = FloorPattern::Framed,
         .cells = 1,
         .floor = Paint::Cream,
         .floorAlt = Paint::Violet,
         .joint = Paint::VioletDark,
         .wall = Paint::Sand,
         .cap = Paint::VioletDark,
         .skirting = Paint::Violet},
    };
    return skins;
}

}  // namespace

std::span<const ShellSkin> ShellSkins::All() {
    return Skins();
}

const ShellSkin& ShellSkins::OfLevel(int level) {
    const auto& skins = Skins();
    // Clamping comes before the cast, so a zero or negative level cannot wrap to a huge index.
    // Levels 0 and 1 give entry 0, and 9 gives entry 4, the last of five.
    return skins[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(skins.size())) - 1)];
}

void Add(MeshBuilder& b, const RoomShell& shell, const Placement& at) {
    b.Push(at);
    const engine::Vec2 s = shell.size;
    const ShellSkin& skin = shell.skin;
    const float t = shell.thickness;
    Add(b, FloorTile{.size = s,
                     .pattern = skin.pattern,
                     .cells = skin.cells,
                     .first = skin.floor,
                     .second = skin.floorAlt,
                     .joint = skin.joint,
                     .thickness = 0.14f});
    const LowWall wall{
        .length = s.x, .height = shell.wallHeight, .thickness = t, .body = skin.wall, .cap = skin.cap};
    Add(b, wall, {.position = {0, 0, s.y * 0.5f - t * 0.5f}});
    // The strip's centre is half its 0.04 depth in front of the wall's inner face, so its back
    // touches the wall. Its length stops at the side walls' inner faces.
    Block(b, {s.x - 2 * t, 0.14f, 0.04f}, {0, 0, s.y * 0.5f - t - 0.02f}, skin.skirting, 0);
    // Side walls give up one thickness at the back and shift forward by half of it, so they butt
    // against the back wall instead of crossing it. With s.y = 8 and t = 0.2 they are 7.8 long,
    // from z = -4 to 3.8.
    const float side = s.y - t;
    for (const float x : {-1.0f, 1.0f}) {
        if ((x < 0 && !shell.left) || (x > 0 && !shell.right)) continue;
        LowWall sideWall = wall;
        sideWall.length = side;
        Add(b, sideWall, {.position = {x * (s.x * 0.5f - t * 0.5f), 0, -t * 0.5f}, .rotation = {0, 90, 0}});
        Block(b, {0.04f, 0.14f, side - t}, {x * (s.x * 0.5f - t - 0.02f), 0, -t * 0.5f + t * 0.5f},
              skin.skirting, 0);
    }
    if (shell.front) {
        // What the doorway leaves is split in two, so doorWidth must be less than s.x. With s.x =
        // 8 and a doorway of 2, each piece is 3 long and centred at 2.5, running from 1 to 4.
        const float piece = (s.x - shell.doorWidth) * 0.5f;
        LowWall front = wall;
        front.length = piece;
        front.height = shell.frontHeight;
        for (const float x : {-1.0f, 1.0f}) {
            Add(b, front, {.position = {x * (shell.doorWidth + piece) * 0.5f, 0, -s.y * 0.5f + t * 0.5f}});
            // A post with a round cap at each side of the doorway.
            const engine::Vec3 post{x * (shell.doorWidth * 0.5f + 0.12f), 0, -s.y * 0.5f + t * 0.5f};
            // The post covers the wall's cut end and reaches 0.03 into the doorway. The ball above
            // sinks 0.06 into its top.
            Block(b, {0.3f, shell.frontHeight + 0.25f, 0.3f}, post, skin.cap, 0.06f, 2);
            b.Add(IcoSphere{.radius = 0.17f, .subdivisions = 1}, skin.wall,
                  {.position = post + engine::Vec3(0, shell.frontHeight + 0.36f, 0)});
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const DoorFrame& frame, const Placement& at) {
    b.Push(at);
    const float w = frame.width, h = frame.height;
    for (const float x : {-1.0f, 1.0f}) {
        // The jambs' inner faces lie exactly at half the width, so the clear opening is `width`.
        // The lintel rests on them at `height` and overhangs each by 0.1.
        Block(b, {0.2f, h, 0.3f}, {x * (w * 0.5f + 0.1f), 0, 0}, frame.frame, 0.05f, 2);
    }
    Block(b, {w + 0.6f, 0.22f, 0.34f}, {0, h, 0}, frame.frame, 0.06f, 2);
    Block(b, {w * 0.8f, 0.03f, 0.8f}, {0, 0, -0.6f}, frame.mat, 0.015f);
    b.Pop();
}

// The origin is at the bottom of one vertical edge, not the middle: the leaf spans x = 0 to width,
// so turning its placement about y swings it like a door on a hinge.
void Add(MeshBuilder& b, const DoorLeaf& leaf, const Placement& at) {
    b.Push(at);
    Block(b, {leaf.width, leaf.height, 0.08f}, {leaf.width * 0.5f, 0, 0}, leaf.leaf, 0.03f, 2);
    // The panels' bases are fixed but their height scales with the leaf. At height 2 they span
    // 0.25 to 0.97 and 1.15 to 1.87; they stay apart and within the leaf only for heights from
    // about 1.8 to 2.5.
    for (const float y : {0.25f, 1.15f}) {
        Block(b, {leaf.width * 0.7f, leaf.height * 0.36f, 0.03f}, {leaf.width * 0.5f, y, -0.05f}, leaf.panel,
              0.02f);
    }
    // The knob sits near the free edge, on the -z face only, like the panels.
    b.Add(IcoSphere{.radius = 0.06f, .subdivisions = 0}, leaf.knob,
          {.position = {leaf.width - 0.15f, leaf.height * 0.48f, -0.08f}});
    b.Pop();
}

}  // namespace content
