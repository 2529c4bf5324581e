/*
 * Models the fixtures of the hotel and its surroundings out of boxes, lathes, cylinders and other
 * simple shapes. Each Add pushes the caller's placement, adds its shapes in local units with the
 * front toward -z, and pops the placement, so calls can nest as long as the two stay paired. Block
 * places a box by the middle of its bottom, whereas most shapes given straight to the builder are
 * placed by their middle; heights follow from that difference. Where a fixture has a variable
 * size, the number of panels, rolls, boards or stripes is worked out from it. Moving parts such as
 * the stall door and the barrier arm have their pivot at the origin.
 */
#include "content/props/models/Fixtures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/Outline.h"
#include "content/models/Pieces.h"
#include "content/props/models/Blocks.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

// Stripes of two paints along x, `count` of them over `length`, as on barriers and awnings.
void Stripes(MeshBuilder& b, float length, Vec3 size, Vec3 bottom, int count, Paint a, Paint c) {
    // The width of a stripe comes from length and count, so size.x is not read and callers pass 0.
    // The count must be above zero. A length of 2 with 4 stripes gives a step of 0.5 and middles
    // at -0.75, -0.25, 0.25 and 0.75 around bottom.x.
    const float step = length / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float x = bottom.x - length * 0.5f + step * (static_cast<float>(i) + 0.5f);
        Block(b, {step, size.y, size.z}, {x, bottom.y, bottom.z}, i % 2 == 0 ? a : c, 0);
    }
}

void Roll(MeshBuilder& b, Paint paper, Paint core, Vec3 bottom) {
    b.Add(Cylinder{.radius = 0.13f, .height = 0.22f, .bevel = 0.04f, .segments = 10}, paper,
          {.position = bottom + Vec3(0, 0.11f, 0)});
    // The paper ends at 0.22, and this thin disc covers 0.22 to 0.23, so the core shows as a spot
    // on top of the roll without sharing a face with it.
    b.Add(Cylinder{.radius = 0.05f, .height = 0.01f, .bevel = 0, .segments = 6}, core,
          {.position = bottom + Vec3(0, 0.225f, 0)});
}

}  // namespace

void Add(MeshBuilder& b, const FrontDeskCounter& desk, const Placement& at) {
    b.Push(at);
    const float w = desk.width, h = kDeskTopHeight;
    // The body stops 0.1 short and the top fills that 0.1, so the desk's surface lies exactly at
    // kDeskTopHeight. The things standing on it are placed from h.
    Block(b, {w, h - 0.1f, 0.8f}, {0, 0, 0}, desk.body, 0.08f, 2);
    Block(b, {w + 0.16f, 0.1f, 1.0f}, {0, h - 0.1f, 0.05f}, desk.top, 0.04f, 2);
    Block(b, {w + 0.06f, 0.12f, 0.86f}, {0, 0, 0}, desk.top, 0.03f);
    // Framed panels on the guests' side.
    const int panels = std::max(2, static_cast<int>(w / 1.1f));
    // A margin of 0.15 stays free at both ends. A desk 3.6 wide gets 3 panels at a pitch of 1.1,
    // with middles at -1.1, 0 and 1.1; each panel is 0.14 narrower than the pitch.
    const float pw = (w - 0.3f) / static_cast<float>(panels);
    for (int i = 0; i < panels; ++i) {
        const float x = -w * 0.5f + 0.15f + pw * (static_cast<float>(i) + 0.5f);
        // The body's front is at z = -0.4. The panel reaches -0.43 and the accent -0.46, so each
        // layer stands out from the one behind. Both are under kSharpBelow, so Block drops their
        // radius.
        Block(b, {pw - 0.14f, h - 0.46f, 0.04f}, {x, 0.22f, -0.41f}, desk.panel, 0.03f);
        Block(b, {0.18f, 0.18f, 0.04f}, {x, 0.46f, -0.44f}, desk.accent, 0.05f);
    }
    // On top: a bell, an open guest book and a little lamp.
    b.Add(Cylinder{.radius = 0.12f, .height = 0.03f, .bevel = 0.01f, .segments = 10}, Paint::HoneyDark,
          {.position = {-w * 0.3f, h + 0.015f, -0.15f}});
    // A lathe profile lists radius and height from the bottom up. Starting and ending at radius 0
    // closes the shape at both ends. The bell starts at h + 0.03, on top of its dish.
    b.Add(Lathe{.profile = {{0, 0}, {0.11f, 0}, {0.08f, 0.08f}, {0.03f, 0.12f}, {0.015f, 0.16f}, {0, 0.16f}},
                .segments = 10},
          Paint::Sunflower, {.position = {-w * 0.3f, h + 0.03f, -0.15f}});
    // The two pages end 0.01 short of the book's middle. The spine below covers that slit and
    // stands 0.01 higher than the pages.
    for (const float side : {-1.0f, 1.0f}) {
        Block(b, {0.3f, 0.04f, 0.4f}, {w * 0.1f + side * 0.16f, h, -0.1f}, Paint::Snow, 0.01f);
    }
    Block(b, {0.04f, 0.05f, 0.4f}, {w * 0.1f, h, -0.1f}, desk.accent, 0);
    b.Add(Cylinder{.radius = 0.1f, .height = 0.05f, .bevel = 0.01f, .segments = 8}, Paint::Cocoa,
          {.position = {w * 0.38f, h + 0.025f, 0.15f}});
    b.Add(Cylinder{.radius = 0.02f, .height = 0.3f, .bevel = 0, .segments = 6}, Paint::Cocoa,
          {.position = {w * 0.38f, h + 0.2f, 0.15f}});
    // The shade starts at h + 0.32, while the pole ends at h + 0.35, so the pole runs into it and
    // no gap shows.
    b.Add(Lathe{.profile = {{0, 0}, {0.18f, 0}, {0.11f, 0.18f}, {0, 0.18f}}, .segments = 10},
          Paint::Sunflower, {.position = {w * 0.38f, h + 0.32f, 0.15f}});
    b.Pop();
}

void Add(MeshBuilder& b, const KeyBoard& board, const Placement& at) {
    b.Push(at);
    // Zero or a negative number still gives one hook, and 12 is the widest board.
    const int hooks = std::clamp(board.hooks, 1, 12);
    const float w = 0.3f * static_cast<float>(hooks) + 0.2f;
    Add(b,
        Panel{.size = {w, 0.7f},
              .thickness = 0.06f,
              .cornerRadius = 0.1f,
              .rim = 0.04f,
              .face = Paint::Sand,
              .back = board.board},
        {.position = {0, 0.35f, 0}});
    for (int i = 0; i < hooks; ++i) {
        // The first hook sits 0.25 from the left edge and the rest follow at 0.3, which centres
        // the row: five hooks on a board 1.7 wide run from -0.6 to 0.6.
        const float x = -w * 0.5f + 0.25f + 0.3f * static_cast<float>(i);
        // Alternate keys hang 0.25 lower, so neighbours at the tight pitch stay readable as
        // separate keys.
        const float y = i % 2 == 0 ? 0.45f : 0.2f;
        b.Add(Torus{.radius = 0.05f, .tubeRadius = 0.018f, .segments = 8, .sides = 4}, board.key,
              {.position = {x, y + 0.08f, -0.06f}, .rotation = {90, 0, 0}});
        Block(b, {0.05f, 0.14f, 0.03f}, {x, y - 0.07f, -0.06f}, board.key, 0.01f);
    }
    b.Pop();
}

void Add(MeshBuilder& b, const ToiletStall& stall, const Placement& at) {
    b.Push(at);
    const Vec3 s = stall.size;
    constexpr float kWall = 0.1f;
    // Partitions stand a little off the floor, as in every public toilet.
    for (const float side : {-1.0f, 1.0f}) {
        // Shifting by half of (s.x - kWall) puts the outer face exactly on the stall's edge.
        // Stalls placed one width apart thus stand side against side without overlapping
        // partitions.
        Block(b, {kWall, s.y - 0.12f, s.z}, {side * (s.x - kWall) * 0.5f, 0.12f, 0}, stall.partition, 0.03f);
        Block(b, {kWall + 0.06f, 0.06f, s.z + 0.06f}, {side * (s.x - kWall) * 0.5f, s.y, 0}, stall.cap,
              0.02f);
        // The foot fills the 0.12 gap below the partition near its front edge. The back wall needs
        // none, since it starts at the floor.
        Block(b, {0.12f, 0.12f, 0.12f}, {side * (s.x - kWall) * 0.5f, 0, -s.z * 0.5f + 0.1f}, stall.cap,
              0.02f);
    }
    Block(b, {s.x, s.y, kWall}, {0, 0, (s.z - kWall) * 0.5f}, stall.partition, 0.03f);
    Block(b, {s.x + 0.06f, 0.06f, kWall + 0.06f}, {0, s.y, (s.z - kWall) * 0.5f}, stall.cap, 0.02f);
    // The bowl, its seat and the cistern against the back.
    const float z = s.z * 0.5f - 0.55f;
    // The bowl and the seat share the 1.25 stretch in z, which makes both oval. Change it on both
    // or the seat no longer follows the rim.
    b.Add(Lathe{.profile = {{0, 0}, {0.17f, 0}, {0.2f, 0.2f}, {0.26f, 0.4f}, {0.2f, 0.42f}, {0, 0.42f}},
                .segments = 12},
          stall.bowl, {.position = {0, 0, z}, .scale = {1, 1, 1.25f}});
    b.Add(Torus{.radius = 0.2f, .tubeRadius = 0.045f, .segments = 12, .sides = 5}, stall.seat,
          {.position = {0, 0.44f, z}, .scale = {1, 1, 1.25f}});
    // The cistern is 0.2 deep and its middle lies 0.1 before the back wall's inner face, so it
    // touches the wall. It ends at 0.9, where its lid starts.
    Block(b, {0.5f, 0.45f, 0.2f}, {0, 0.45f, s.z * 0.5f - kWall - 0.1f}, stall.bowl, 0.06f, 2);
    Block(b, {0.54f, 0.05f, 0.24f}, {0, 0.9f, s.z * 0.5f - kWall - 0.1f}, stall.seat, 0.02f);
    // A roll has a radius of 0.13, so 0.14 from the partition leaves a gap of 0.01.
    Roll(b, Paint::Snow, Paint::Sand, {s.x * 0.5f - kWall - 0.14f, 0.55f, z - 0.1f});
    b.Pop();
}

void Add(MeshBuilder& b, const StallDoor& door, const Placement& at) {
    b.Push(at);
    // The leaf runs from x = 0 to the door's width, which keeps the hinge at the origin for
    // whoever turns it. It hangs 0.2 off the floor.
    Block(b, {door.width, door.height, 0.06f}, {door.width * 0.5f, 0.2f, 0}, door.leaf, 0.03f, 2);
    Block(b, {door.width - 0.2f, 0.08f, 0.08f}, {door.width * 0.5f, door.height * 0.72f, 0}, door.frame,
          0.02f);
    // Turned 90 degrees about x, the disc faces the front. It spans z from -0.06 to -0.03, where
    // the leaf's front face is, so it rests on the door.
    b.Add(Cylinder{.radius = 0.12f, .height = 0.03f, .bevel = 0.01f, .segments = 10}, door.sign,
          {.position = {door.width * 0.5f, door.height * 0.55f + 0.2f, -0.045f}, .rotation = {90, 0, 0}});
    b.Add(IcoSphere{.radius = 0.05f, .subdivisions = 0}, door.frame,
          {.position = {door.width - 0.14f, door.height * 0.5f + 0.2f, -0.06f}});
    b.Pop();
}

void Add(MeshBuilder& b, const Sink& sink, const Placement& at) {
    b.Push(at);
    b.Add(Cylinder{.radius = 0.1f, .height = 0.7f, .bevel = 0.02f, .segments = 8}, sink.stand,
          {.position = {0, 0.35f, 0.05f}});
    // The basin starts at 0.66, inside the stand that ends at 0.7. Its profile ends at 0.88, just
    // above the lower end of the tap at 0.87, so these parts join without gaps.
    b.Add(Lathe{.profile = {{0, 0}, {0.12f, 0}, {0.34f, 0.16f}, {0.36f, 0.22f}, {0, 0.22f}}, .segments = 12},
          sink.basin, {.position = {0, 0.66f, 0}, .scale = {1, 1, 0.75f}});
    b.Add(Cylinder{.radius = 0.025f, .height = 0.22f, .bevel = 0, .segments = 6}, Paint::Slate,
          {.position = {0, 0.98f, 0.2f}});
    Block(b, {0.06f, 1.8f, 0.08f}, {0, 0, 0.32f}, sink.stand, 0.02f);
    // The mirror stays upright because outlines are drawn in the x-y plane; the flat ones
    // elsewhere need a turn about x.
    b.Add(Extrusion{.outline = Outline::Ellipse({0.55f, 0.7f}, 14), .depth = 0.05f, .bevel = 0.02f},
          sink.mirror, {.position = {0, 1.45f, 0.27f}});
    b.Pop();
}

void Add(MeshBuilder& b, const SupplyShelf& shelf, const Placement& at) {
    b.Push(at);
    const Vec3 s = shelf.size;
    // At least one shelf, which also keeps the division below from dividing by zero.
    const int shelves = std::max(shelf.shelves, 1);
    const float gap = s.y / static_cast<float>(shelves);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-s.z * 0.5f + 0.05f, s.z * 0.5f - 0.05f}) {
            Block(b, {0.08f, s.y + 0.05f, 0.08f}, {side * (s.x * 0.5f - 0.04f), 0, z}, shelf.wood, 0.02f);
        }
    }
    for (int i = 0; i < shelves; ++i) {
        const float y = 0.15f + static_cast<float>(i) * gap;
        Block(b, {s.x, 0.06f, s.z}, {0, y, 0}, shelf.wood, 0.02f);
        // The cast rounds down: a shelf 1.8 wide holds (1.8 - 0.2) / 0.3 = 5 rolls, from x = -0.65
        // to 0.55. The row starts at the left, so spare room is left at the right.
        const int rolls = static_cast<int>((s.x - 0.2f) / 0.3f);
        for (int k = 0; k < rolls; ++k) {
            const float x = -s.x * 0.5f + 0.25f + 0.3f * static_cast<float>(k);
            // A board and a roll need 0.29, so a board too close to the top stays empty. With a
            // height of 1.2 and four shelves the boards lie at 0.15, 0.45, 0.75 and 1.05, and the
            // last gets no rolls.
            if (y + 0.3f < s.y) Roll(b, shelf.roll, Paint::Sand, {x, y + 0.06f, -0.05f});
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const SupplyRoll& roll, const Placement& at) {
    b.Push(at);
    Roll(b, roll.paper, roll.core, {0, 0, 0});
    b.Pop();
}

void Add(MeshBuilder& b, const SupplyCrate& crate, const Placement& at) {
    b.Push(at);
    Block(b, {1.2f, 0.45f, 0.8f}, {0, 0.05f, 0}, crate.crate, 0.04f);
    // The slats are 0.04 longer and deeper than the crate, so they stand out by 0.02 on all four
    // sides.
    for (const float y : {0.12f, 0.32f}) Block(b, {1.24f, 0.08f, 0.84f}, {0, y, 0}, crate.slat, 0.02f);
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.3f, 0.3f}) {
            b.Add(Cylinder{.radius = 0.06f, .height = 0.08f, .bevel = 0.02f, .segments = 6}, Paint::Slate,
                  {.position = {x, 0.04f, z}, .rotation = {0, 0, 90}});
        }
    }
    // A heap of rolls: a bottom row of six and two on top.
    for (int i = 0; i < 6; ++i) {
        // The remainder picks the column and i < 3 the row: roll 4 lands at x = 0, z = 0.17. The
        // pitch of 0.34 exceeds a roll's 0.26 width.
        const float x = -0.34f + 0.34f * static_cast<float>(i % 3);
        const float z = i < 3 ? -0.17f : 0.17f;
        Roll(b, crate.roll, Paint::Sand, {x, 0.5f, z});
    }
    // 0.72 is the crate's top at 0.5 plus a roll's height of 0.22. The two upper rolls lie halfway
    // between the columns below.
    Roll(b, crate.roll, Paint::Sand, {-0.17f, 0.72f, 0});
    Roll(b, crate.roll, Paint::Sand, {0.17f, 0.72f, 0.02f});
    b.Pop();
}

void Add(MeshBuilder& b, const RecycleBin& bin, const Placement& at) {
    b.Push(at);
    b.Add(Lathe{.profile = {{0, 0}, {0.3f, 0}, {0.38f, 0.85f}, {0, 0.85f}}, .segments = 12}, bin.body);
    // The lid is wider than the bin's rim, 0.42 against 0.38, and starts 0.01 below the rim so
    // that no slit shows.
    b.Add(Lathe{.profile = {{0, 0}, {0.42f, 0}, {0.42f, 0.06f}, {0.3f, 0.14f}, {0, 0.16f}}, .segments = 12},
          bin.lid, {.position = {0, 0.84f, 0}});
    // A turn of 80 degrees and not 90 tilts the ring a little downward, in keeping with the wall,
    // which leans outward as it rises.
    b.Add(Torus{.radius = 0.16f, .tubeRadius = 0.03f, .segments = 12, .sides = 4}, bin.mark,
          {.position = {0, 0.45f, -0.35f}, .rotation = {80, 0, 0}});
    b.Add(Extrusion{.outline = Outline::Teardrop({0.12f, 0.16f}, 6), .depth = 0.03f, .bevel = 0.005f},
          bin.mark, {.position = {0.15f, 0.5f, -0.36f}, .rotation = {-10, 0, -60}});
    b.Pop();
}

void Add(MeshBuilder& b, const ParkingBooth& booth, const Placement& at) {
    b.Push(at);
    const Vec3 s{1.8f, 2.0f, 1.8f};
    Block(b, {s.x + 0.1f, 0.15f, s.z + 0.1f}, {0, 0, 0}, Paint::Stone, 0.04f);
    // Walls with a counter window toward -x: a lower part, posts and a top band.
    Block(b, {0.14f, 0.9f, s.z}, {-s.x * 0.5f + 0.07f, 0.15f, 0}, booth.walls, 0.04f);
    // The lower part ends at 1.05 and this band starts at 1.65, which leaves an opening 0.6 high.
    // The front wall uses the same heights, and its window is exactly 0.6 high to fill them.
    Block(b, {0.14f, 0.35f, s.z}, {-s.x * 0.5f + 0.07f, s.y - 0.35f, 0}, booth.walls, 0.04f);
    Block(b, {0.2f, 0.08f, s.z}, {-s.x * 0.5f + 0.02f, 1.05f, 0}, booth.trim, 0.02f);
    for (const float z : {-s.z * 0.5f + 0.1f, s.z * 0.5f - 0.1f}) {
        Block(b, {0.16f, s.y - 0.15f, 0.16f}, {-s.x * 0.5f + 0.08f, 0.15f, z}, booth.trim, 0.03f);
    }
    // Walls and posts start at 0.15, on top of the base, so their height is s.y - 0.15 and they
    // end at s.y, where the roof begins.
    Block(b, {s.x, s.y - 0.15f, 0.14f}, {0, 0.15f, s.z * 0.5f - 0.07f}, booth.walls, 0.04f);
    Block(b, {0.14f, s.y - 0.15f, s.z}, {s.x * 0.5f - 0.07f, 0.15f, 0}, booth.walls, 0.04f);
    // The front toward the camera: a door-high wall with a window.
    Block(b, {s.x, 0.9f, 0.14f}, {0, 0.15f, -s.z * 0.5f + 0.07f}, booth.walls, 0.04f);
    Block(b, {s.x, 0.35f, 0.14f}, {0, s.y - 0.35f, -s.z * 0.5f + 0.07f}, booth.walls, 0.04f);
    Block(b, {s.x - 0.4f, 0.6f, 0.04f}, {0, 1.05f, -s.z * 0.5f + 0.07f}, booth.window, 0.02f);
    // A roof with an overhang, and a sign on it.
    Block(b, {s.x + 0.5f, 0.16f, s.z + 0.5f}, {0, s.y, 0}, booth.roof, 0.06f, 2);
    Block(b, {s.x + 0.3f, 0.1f, s.z + 0.3f}, {0, s.y + 0.16f, 0}, booth.trim, 0.04f);
    Add(b,
        Panel{.size = {1.1f, 0.45f},
              .thickness = 0.08f,
              .cornerRadius = 0.12f,
              .rim = 0.05f,
              .face = Paint::Snow,
              .back = booth.trim},
        {.position = {0, s.y + 0.55f, 0}});
    Block(b, {0.7f, 0.28f, 0.03f}, {0, s.y + 0.41f, -0.05f}, booth.roof, 0.02f);
    b.Pop();
}

void Add(MeshBuilder& b, const BarrierPost& post, const Placement& at) {
    b.Push(at);
    Block(b, {0.4f, 0.12f, 0.4f}, {0, 0, 0}, Paint::Stone, 0.03f);
    // The post ends exactly at kBarrierPivotHeight. The light's radius of 0.1 equals its offset
    // above that height, so it sits on the post's top.
    Block(b, {0.26f, kBarrierPivotHeight - 0.12f, 0.26f}, {0, 0.12f, 0}, post.post, 0.05f, 2);
    b.Add(IcoSphere{.radius = 0.1f, .subdivisions = 1}, post.light,
          {.position = {0, kBarrierPivotHeight + 0.1f, 0}});
    b.Pop();
}

void Add(MeshBuilder& b, const BarrierArm& arm, const Placement& at) {
    b.Push(at);
    // One stripe for about each 0.4 of length, but at least three: a length of 3.4 gives 8.
    const int count = std::max(3, static_cast<int>(arm.length / 0.4f));
    // The arm is centred on y = 0 and starts at x = 0.175, so the origin is the pivot. It reaches
    // from z = -0.25 to -0.15, which clears the front of the post at -0.13 when it turns.
    Stripes(b, arm.length - 0.15f, {0, 0.12f, 0.1f}, {arm.length * 0.5f + 0.1f, -0.06f, -0.2f}, count,
            arm.stripe, arm.gap);
    b.Add(Cylinder{.radius = 0.1f, .height = 0.08f, .bevel = 0.02f, .segments = 8}, Paint::Slate,
          {.position = {0, 0, -0.17f}, .rotation = {90, 0, 0}});
    b.Pop();
}

void Add(MeshBuilder& b, const ParkingBay& bay, const Placement& at) {
    b.Push(at);
    const Vec2 s = bay.size;
    constexpr float kLine = 0.12f;
    // The ground lies below y = 0 with its top at 0, so the lines and the stop are placed from 0
    // and show above it.
    Block(b, {s.x, 0.06f, s.y}, {0, -0.06f, 0}, bay.ground, 0.01f);
    for (const float side : {-1.0f, 1.0f}) {
        // The side lines stop 0.15 short of the front edge and run on to the line across the back.
        // The front stays open for the car.
        Block(b, {kLine, 0.01f, s.y - 0.2f}, {side * (s.x * 0.5f - kLine), 0, 0.05f}, bay.line, 0);
    }
    Block(b, {s.x - 0.24f, 0.01f, kLine}, {0, 0, s.y * 0.5f - 0.15f}, bay.line, 0);
    Block(b, {1.4f, 0.12f, 0.22f}, {0, 0, s.y * 0.5f - 0.6f}, bay.stop, 0.04f);
    b.Pop();
}

void Add(MeshBuilder& b, const IceCreamStand& stand, const Placement& at) {
    b.Push(at);
    const Vec3 s{2.4f, 1.0f, 1.1f};
    Block(b, {s.x, s.y - 0.2f, s.z}, {0, 0.25f, 0}, stand.body, 0.1f, 2);
    Block(b, {s.x + 0.14f, 0.1f, s.z + 0.16f}, {0, s.y + 0.05f, 0}, stand.trim, 0.04f, 2);
    Block(b, {s.x - 0.3f, 0.14f, 0.04f}, {0, 0.55f, -s.z * 0.5f - 0.01f}, stand.trim, 0.03f);
    for (const float x : {-s.x * 0.33f, s.x * 0.33f}) {
        // Turned 90 degrees about x, the wheel faces the front. Its middle is as high as its
        // radius, 0.24, so it touches the ground; the hub reaches further forward and stays
        // visible.
        b.Add(Cylinder{.radius = 0.24f, .height = 0.12f, .bevel = 0.04f, .segments = 10}, Paint::Slate,
              {.position = {x, 0.24f, -s.z * 0.5f - 0.02f}, .rotation = {90, 0, 0}});
        b.Add(Cylinder{.radius = 0.1f, .height = 0.14f, .bevel = 0.02f, .segments = 8}, stand.trim,
              {.position = {x, 0.24f, -s.z * 0.5f - 0.04f}, .rotation = {90, 0, 0}});
    }
    // Tubs of ice cream in the counter.
    static constexpr std::array kTubs{Paint::Blush, Paint::Mint, Paint::Cream, Paint::Cocoa};
    for (size_t i = 0; i < kTubs.size(); ++i) {
        const float x = -0.75f + 0.5f * static_cast<float>(i);
        // The flattened scoop reaches about 1.22, while the counter's top is at 1.15, so a low
        // dome shows and the rest is hidden in the counter.
        b.Add(IcoSphere{.radius = 0.17f, .subdivisions = 1}, kTubs[i],
              {.position = {x, s.y + 0.12f, 0.05f}, .scale = {1, 0.6f, 1}});
    }
    // The awning on two poles, striped, and a giant cone riding on top.
    for (const float x : {-s.x * 0.5f + 0.1f, s.x * 0.5f - 0.1f}) {
        // The poles run from 1.0, inside the counter, to 2.3, the underside of the awning.
        b.Add(Cylinder{.radius = 0.05f, .height = 1.3f, .bevel = 0.01f, .segments = 6}, stand.trim,
              {.position = {x, s.y + 0.65f, 0.4f}});
    }
    const int stripes = 7;
    // The awning is 2.8 wide, so seven stripes are 0.4 each. The odd number gives both ends the
    // same paint.
    const float step = (s.x + 0.4f) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float x = -(s.x + 0.4f) * 0.5f + step * (static_cast<float>(i) + 0.5f);
        const Paint paint = i % 2 == 0 ? stand.awning : stand.awningGap;
        Block(b, {step, 0.08f, 1.5f}, {x, s.y + 1.3f, 0.05f}, paint, 0, 1);
        // An oval in the stripe's width and paint at the front edge gives the awning its scalloped
        // hem.
        b.Add(Extrusion{.outline = Outline::Ellipse({step, 0.3f}, 8), .depth = 0.05f, .bevel = 0.01f}, paint,
              {.position = {x, s.y + 1.33f, -0.72f}});
    }
    // A cone's origin is the middle of its base, so after the half turn the rim is at 3.2 and the
    // tip at 2.4, just above the awning's top at 2.38.
    b.Add(Cone{.radius = 0.32f, .height = 0.8f, .bevel = 0.03f, .tipRadius = 0.04f, .segments = 10},
          Paint::Honey, {.position = {0, s.y + 2.2f, 0.05f}, .rotation = {180, 0, 0}});
    b.Add(IcoSphere{.radius = 0.36f, .subdivisions = 1}, stand.scoop, {.position = {0, s.y + 2.38f, 0.05f}});
    b.Add(IcoSphere{.radius = 0.08f, .subdivisions = 0}, Paint::Coral,
          {.position = {0.05f, s.y + 2.76f, 0.0f}});
    b.Pop();
}

void Add(MeshBuilder& b, const IceCreamCone& cone, const Placement& at) {
    b.Push(at);
    const float k = cone.scale;
    // The half turn puts the tip at the origin and the rim at 0.26 * k, so a hand can hold the
    // cone by its origin. Every measure is multiplied by k, which keeps the proportions.
    b.Add(Cone{.radius = 0.1f * k,
               .height = 0.26f * k,
               .bevel = 0.01f * k,
               .tipRadius = 0.015f * k,
               .segments = 8},
          cone.wafer, {.position = {0, 0.26f * k, 0}, .rotation = {180, 0, 0}});
    b.Add(IcoSphere{.radius = 0.12f * k, .subdivisions = 1}, cone.scoop, {.position = {0, 0.32f * k, 0}});
    b.Pop();
}

void Add(MeshBuilder& b, const CashBill& bill, const Placement& at) {
    b.Push(at);
    const Vec3 s = bill.size;
    // Unlike the fixtures that stand on y = 0, the bill is centred on its origin, so stacking code
    // has to allow for half its height.
    b.Add(RoundedBox{.size = s, .radius = 0}, bill.note);
    // The band is slightly larger than the note in y and z. With equal sizes their faces would
    // coincide and flicker.
    b.Add(RoundedBox{.size = {s.x * 0.22f, s.y * 1.08f, s.z * 1.06f}, .radius = 0}, bill.band);
    b.Pop();
}

void Add(MeshBuilder& b, const CashPallet& pallet, const Placement& at) {
    b.Push(at);
    const Vec2 s = pallet.footprint;
    for (const float z : {-s.y * 0.38f, 0.0f, s.y * 0.38f}) {
        Block(b, {s.x, 0.08f, 0.14f}, {0, 0, z}, pallet.slat, 0);
    }
    // One board for about each 0.36 of width, at least three. A pallet 1.5 wide gets 4 at a pitch
    // of 0.375, each 0.05 narrower to leave gaps. They lie on the runners at 0.08 and end at 0.13.
    const int boards = std::max(3, static_cast<int>(s.x / 0.36f));
    const float step = s.x / static_cast<float>(boards);
    for (int i = 0; i < boards; ++i) {
        const float x = -s.x * 0.5f + step * (static_cast<float>(i) + 0.5f);
        Block(b, {step - 0.05f, 0.05f, s.y}, {x, 0.08f, 0}, pallet.wood, 0);
    }
    b.Pop();
}

void Add(MeshBuilder& b, const SpotRing& ring, const Placement& at) {
    b.Push(at);
    // The tube is a tenth of the radius but at least 0.05. Taking it off the ring's radius keeps
    // the outer edge at ring.radius: 0.7 gives a tube of 0.07 around a circle of 0.63. Flattened
    // to half and raised by half a tube, the ring rests on y = 0.
    const float tube = std::max(0.05f, ring.radius * 0.1f);
    b.Add(Torus{.radius = ring.radius - tube, .tubeRadius = tube, .segments = 20, .sides = 5}, ring.track,
          {.position = {0, tube * 0.5f, 0}, .scale = {1, 0.5f, 1}});
    b.Pop();
}

void Add(MeshBuilder& b, const SpotFill& fill, const Placement& at) {
    b.Push(at);
    // The disc stands on y = 0 and is centred in x and z, so scaling its object from zero grows it
    // outward from the middle.
    b.Add(Cylinder{.radius = fill.radius, .height = 0.03f, .bevel = 0, .segments = 24}, fill.fill,
          {.position = {0, 0.015f, 0}});
    b.Pop();
}

void Add(MeshBuilder& b, const PadTile& pad, const Placement& at) {
    b.Push(at);
    constexpr float kHeight = 0.06f;
    // The border is 7 percent of the shorter side, so it is equally wide all round: a pad of 2.0
    // by 1.5 has a border of 0.105 and a field of 1.79 by 1.29.
    const float outline = std::min(pad.size.x, pad.size.y) * 0.07f;
    Block(b, {pad.size.x, kHeight, pad.size.y}, {0, 0, 0}, pad.outline, 0.025f);
    // The field starts 0.01 inside the tile and ends 0.01 above it, so its paint lies clear of the
    // outline's top face.
    Block(b, {pad.size.x - 2 * outline, 0.02f, pad.size.y - 2 * outline}, {0, kHeight - 0.01f, 0}, pad.field,
          0);
    // A ring where the icon stands, toward the back half of the pad; the price is written in
    // front. The fill shows through the ring as it grows.
    b.Add(Torus{.radius = pad.size.y * 0.2f, .tubeRadius = 0.05f, .segments = 20, .sides = 4}, pad.ring,
          {.position = {0, kHeight + 0.03f, pad.size.y * 0.16f}, .scale = {1, 0.5f, 1}});
    b.Pop();
}

void Add(MeshBuilder& b, const PadFill& fill, const Placement& at) {
    b.Push(at);
    // Stands on y = 0 and is centred in x and z, so the caller's placement decides its height on
    // the pad.
    Block(b, {fill.size.x, 0.03f, fill.size.y}, {0, 0, 0}, fill.fill, 0);
    b.Pop();
}

void Add(MeshBuilder& b, const SignBoard& sign, const Placement& at) {
    b.Push(at);
    // The disc's radius is 0.45, so its lower edge lies exactly at sign.height, the top of the
    // pole. With a height of 0 there is no pole and the disc stands on the origin.
    const float y = sign.height + 0.45f;
    if (sign.height > 0) {
        b.Add(Cylinder{.radius = 0.05f, .height = sign.height, .bevel = 0.01f, .segments = 6}, Paint::Slate,
              {.position = {0, sign.height * 0.5f, 0.05f}});
    }
    b.Add(Cylinder{.radius = 0.45f, .height = 0.1f, .bevel = 0.03f, .segments = 16}, sign.rim,
          {.position = {0, y, 0.04f}, .rotation = {90, 0, 0}});
    // The face is smaller than the rim and its front lies at -0.06 against the rim's -0.01, so a
    // border stays visible around it. The pictures are placed further forward still.
    b.Add(Cylinder{.radius = 0.37f, .height = 0.1f, .bevel = 0.03f, .segments = 16}, sign.face,
          {.position = {0, y, -0.01f}, .rotation = {90, 0, 0}});
    switch (sign.picture) {
        case SignPicture::Broom:
            b.Add(Cylinder{.radius = 0.03f, .height = 0.45f, .bevel = 0, .segments = 6}, Paint::Cocoa,
                  {.position = {0.05f, y + 0.08f, -0.08f}, .rotation = {0, 0, -30}});
            b.Add(Extrusion{.outline = Outline::Teardrop({0.26f, 0.3f}, 8), .depth = 0.05f, .bevel = 0.01f},
                  sign.ink, {.position = {-0.08f, y - 0.14f, -0.08f}, .rotation = {0, 0, 150}});
            break;
        case SignPicture::NoBed:
            Block(b, {0.42f, 0.12f, 0.04f}, {0, y - 0.12f, -0.08f}, Paint::SkyDark, 0.02f);
            Block(b, {0.08f, 0.3f, 0.04f}, {-0.2f, y - 0.16f, -0.08f}, Paint::SkyDark, 0.02f);
            // Two bars at 45 and -45 degrees form the cross. They reach z = -0.13, in front of the
            // bed's -0.10, so the cross is drawn over the bed.
            for (const float angle : {45.0f, -45.0f}) {
                b.Add(RoundedBox{.size = {0.6f, 0.07f, 0.04f}, .radius = 0.02f, .segments = 1}, sign.ink,
                      {.position = {0, y, -0.11f}, .rotation = {0, 0, angle}});
            }
            break;
    }
    b.Pop();
}

void Add(MeshBuilder& b, const ConstructionSite& site, const Placement& at) {
    b.Push(at);
    const Vec2 s = site.size;
    Add(b,
        FloorTile{.size = s - 0.1f, .pattern = FloorPattern::Plain, .first = site.ground, .thickness = 0.06f},
        {.position = {0, 0.03f, 0}});
    for (const float x : {-s.x * 0.5f, s.x * 0.5f}) {
        for (const float z : {-s.y * 0.5f, s.y * 0.5f}) {
            Block(b, {0.14f, 0.75f, 0.14f}, {x, 0, z}, Paint::Slate, 0.03f);
        }
    }
    // Striped rails round the plot, low enough that the camera sees over them.
    const auto rail = [&](float length, const Placement& where) {
        b.Push(where);
        // Dividing and multiplying by 2 in whole numbers, then adding 1, makes the count odd, so a
        // rail has the same paint at both ends. A length of 6 gives 13, and a very short rail
        // still gives 1, which keeps Stripes from dividing by zero.
        const int count = (static_cast<int>(length / 0.5f) / 2) * 2 + 1;
        // The posts reach 0.07 from each corner and the rail starts 0.08 from it, which leaves
        // 0.01 between them.
        Stripes(b, length - 0.16f, {0, 0.14f, 0.06f}, {0, 0.42f, 0}, count, site.stripe, site.stripeGap);
        b.Pop();
    };
    rail(s.x, {.position = {0, 0, -s.y * 0.5f}});
    rail(s.x, {.position = {0, 0, s.y * 0.5f}});
    // The side rails are the same rail turned 90 degrees about y, so their length comes from the
    // plot's depth.
    rail(s.y, {.position = {-s.x * 0.5f, 0, 0}, .rotation = {0, 90, 0}});
    rail(s.y, {.position = {s.x * 0.5f, 0, 0}, .rotation = {0, 90, 0}});
    // Cones at the front, a heap of gravel, stacked planks and bricks.
    for (const Vec2 p : {Vec2{-0.3f, -0.42f}, Vec2{0.34f, -0.4f}, Vec2{-0.42f, 0.1f}}) {
        // The cones' places are fractions of the plot, so they keep to the front and left on a
        // plot of another size, while the cones themselves stay the same size.
        const Vec3 base{p.x * s.x, 0.06f, p.y * s.y};
        b.Add(Cone{.radius = 0.22f, .height = 0.6f, .bevel = 0.03f, .tipRadius = 0.04f, .segments = 10},
              site.cone, {.position = base});
        // Halfway up, the cone's radius is about 0.13, so a band of 0.15 stands out a little all
        // round.
        b.Add(Cylinder{.radius = 0.15f, .height = 0.1f, .bevel = 0, .segments = 10}, Paint::Snow,
              {.position = base + Vec3(0, 0.3f, 0)});
        Block(b, {0.5f, 0.06f, 0.5f}, base - Vec3(0, 0.02f, 0), site.cone, 0.02f);
    }
    // Squashed to half its height with its middle at 0.3, the ball is partly buried and shows as a
    // mound about 0.75 high.
    b.Add(IcoSphere{.radius = 0.9f, .subdivisions = 1}, Paint::Stone,
          {.position = {s.x * 0.2f, 0.3f, s.y * 0.15f}, .scale = {1.2f, 0.5f, 1}});
    for (int i = 0; i < 3; ++i) {
        const float y = 0.06f + 0.12f * static_cast<float>(i);
        Block(b, {1.8f, 0.12f, 0.3f}, {-s.x * 0.15f, y, s.y * 0.3f - 0.33f * static_cast<float>(i % 2)},
              i % 2 == 0 ? Paint::Honey : Paint::HoneyDark, 0.03f);
    }
    for (int i = 0; i < 5; ++i) {
        // Whole-number division gives three bricks in the bottom layer and two on top: brick 4 is
        // in layer 1, second column, at y = 0.22. Bricks are 0.28 long at a pitch of 0.3, which
        // leaves a thin joint.
        const int layer = i / 3;
        const float x = s.x * 0.3f + 0.3f * static_cast<float>(i % 3);
        Block(b, {0.28f, 0.16f, 0.16f}, {x, 0.06f + 0.16f * static_cast<float>(layer), -s.y * 0.12f},
              Paint::Brick, 0.02f);
    }
    b.Pop();
}

}  // namespace content
