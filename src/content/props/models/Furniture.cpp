/*
 * Builds furniture meshes by stacking simple beveled shapes. The Add overloads share one pattern:
 * push the placement, add parts in the piece's own space, then pop. Loops may break early but no
 * overload returns early, so the builder's placement stack is left balanced. Pieces face -z, so
 * backs, headboards and the bookshelf's rear panel sit at +z. Blocks are placed by the middle of
 * their underside, while cylinders and spheres are placed by their centre, hence the half heights
 * in cylinder positions. The billiard table also publishes a layout of pockets and balls, which
 * its own Add reads back for the pockets.
 */
#include "content/props/models/Furniture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/Outline.h"
#include "content/props/models/Blocks.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

// Round and rectangular beds are built separately but share the pillows, so both bring the sheet's
// top to about mattressTop. Width runs along x and length along z, with the head at +z.
void Add(MeshBuilder& b, const Bed& bed, const Placement& at) {
    b.Push(at);
    const float w = bed.size.x, l = bed.size.y;
    const float mattressTop = 0.68f;
    if (bed.round) {
        // The longer side sets the diameter. Squashing the blanket to 0.72 along z and moving it
        // by -0.28 r keeps its front edge near -r and brings its back edge to about 0.44 r, short
        // of the pillows.
        const float r = std::max(w, l) * 0.5f;
        b.Add(Cylinder{.radius = r + 0.08f, .height = 0.4f, .bevel = 0.08f, .segments = 20}, bed.frame,
              {.position = {0, 0.2f, 0}});
        b.Add(Cylinder{.radius = r - 0.05f, .height = 0.3f, .bevel = 0.12f, .segments = 20}, bed.sheet,
              {.position = {0, 0.52f, 0}});
        // The blanket: a flattened disc over the front two thirds.
        b.Add(Cylinder{.radius = r - 0.02f, .height = 0.16f, .bevel = 0.07f, .segments = 20}, bed.blanket,
              {.position = {0, 0.62f, -r * 0.28f}, .scale = {1, 1, 0.72f}});
        b.Add(Extrusion{.outline = Outline::RoundedRect({w * 1.1f, bed.headboardHeight}, 0.45f, 4),
                        .depth = 0.18f,
                        .bevel = 0.05f},
              bed.headboard, {.position = {0, bed.headboardHeight * 0.5f, r * 0.82f}});
    } else {
        Block(b, {w, 0.38f, l}, {0, 0.04f, 0}, bed.frame, 0.08f);
        for (const float x : {-w * 0.42f, w * 0.42f}) {
            for (const float z : {-l * 0.43f, l * 0.43f}) {
                b.Add(Cylinder{.radius = 0.08f, .height = 0.1f, .bevel = 0.02f, .segments = 8}, bed.headboard,
                      {.position = {x, 0.05f, z}});
            }
        }
        // The sheet spans 0.4 to 0.68, which is mattressTop. It starts 0.02 below the frame's top
        // at 0.42, so no gap shows between them.
        Block(b, {w - 0.14f, 0.28f, l - 0.2f}, {0, 0.4f, 0.02f}, bed.sheet, 0.11f, 2);
        // The blanket hangs over the sides and foot, folded back at the pillows' end.
        const float blanket = l * 0.62f;
        // Places the front edge 0.04 inside the foot. With l = 2 the blanket is 1.24 long, its
        // centre is at -0.34 and it ends at 0.28, where the trim band is centred. The band is
        // slightly wider and taller than the blanket, so it reads as a fold.
        const float blanketZ = -l * 0.5f + 0.04f + blanket * 0.5f;
        Block(b, {w - 0.04f, 0.34f, blanket}, {0, 0.38f, blanketZ}, bed.blanket, 0.1f, 2);
        Block(b, {w - 0.02f, 0.36f, 0.16f}, {0, 0.38f, blanketZ + blanket * 0.5f}, bed.trim, 0.07f, 2);
        Block(b, {w + 0.1f, 0.5f, 0.12f}, {0, 0, -l * 0.5f - 0.02f}, bed.headboard, 0.05f);
        b.Add(Extrusion{.outline = Outline::RoundedRect({w + 0.12f, bed.headboardHeight}, 0.28f, 3),
                        .depth = 0.16f,
                        .bevel = 0.04f},
              bed.headboard, {.position = {0, bed.headboardHeight * 0.5f, l * 0.5f}});
    }
    // The clamp gives at least one pillow even for zero or a negative count, and keeps the
    // division below valid.
    const int pillows = std::clamp(bed.pillows, 1, 3);
    // Pillows shrink to fit narrow beds. With w = 1.6 and two pillows each is 0.6 wide, and the
    // loop centres them at -0.33 and 0.33, leaving a 0.06 gap.
    const float pillowWidth = std::min(0.78f, (w - 0.4f) / static_cast<float>(pillows));
    for (int i = 0; i < pillows; ++i) {
        const float x = (static_cast<float>(i) - (pillows - 1) * 0.5f) * (pillowWidth + 0.06f);
        Block(b, {pillowWidth, 0.2f, 0.46f}, {x, mattressTop - 0.02f, l * 0.5f - 0.42f}, bed.pillow, 0.09f,
              2);
    }
    // Posts belong to rectangular beds only, and the canopy is nested here, so asking for a canopy
    // without posts adds nothing.
    if (bed.posts && !bed.round) {
        const float postHeight = bed.canopy ? 2.3f : bed.headboardHeight + 0.25f;
        for (const float x : {-w * 0.5f - 0.02f, w * 0.5f + 0.02f}) {
            for (const float z : {-l * 0.5f - 0.02f, l * 0.5f + 0.02f}) {
                b.Add(Cylinder{.radius = 0.07f, .height = postHeight, .bevel = 0.02f, .segments = 8},
                      bed.frame, {.position = {x, postHeight * 0.5f, z}});
                b.Add(IcoSphere{.radius = 0.1f, .subdivisions = 1}, bed.headboard,
                      {.position = {x, postHeight + 0.04f, z}});
            }
        }
        if (bed.canopy) {
            // Valances round the top, open in the middle so the sleeper stays in view.
            const float y = postHeight - 0.3f;
            // The valances hang from 2.0 to 2.26, just under the post tops at 2.3. The drape
            // starts at 0.1 and is postHeight - 0.4 tall, so it ends at 2.0, where the valances
            // begin.
            Block(b, {w + 0.2f, 0.26f, 0.08f}, {0, y, -l * 0.5f - 0.02f}, bed.cloth, 0.04f);
            Block(b, {w + 0.2f, 0.26f, 0.08f}, {0, y, l * 0.5f + 0.02f}, bed.cloth, 0.04f);
            Block(b, {0.08f, 0.26f, l + 0.1f}, {-w * 0.5f - 0.02f, y, 0}, bed.cloth, 0.04f);
            Block(b, {0.08f, 0.26f, l + 0.1f}, {w * 0.5f + 0.02f, y, 0}, bed.cloth, 0.04f);
            // A drape falls behind the headboard.
            Block(b, {w + 0.1f, postHeight - 0.4f, 0.06f}, {0, 0.1f, l * 0.5f + 0.14f}, bed.cloth, 0.03f);
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Nightstand& stand, const Placement& at) {
    b.Push(at);
    Block(b, {0.7f, stand.height, 0.55f}, {0, 0, 0}, stand.body, 0.07f, 2);
    // The drawer front covers 0.5 to 0.84 of the height, so the knob at 0.67 sits in its middle.
    // Its z of -0.28 makes it stand proud of the body's face at -0.275.
    Block(b, {0.58f, stand.height * 0.34f, 0.05f}, {0, stand.height * 0.5f, -0.28f}, stand.drawer, 0.02f);
    b.Add(IcoSphere{.radius = 0.05f, .subdivisions = 0}, Paint::Sunflower,
          {.position = {0, stand.height * 0.67f, -0.32f}});
    b.Pop();
}

void Add(MeshBuilder& b, const Lamp& lamp, const Placement& at) {
    b.Push(at);
    // Height alone chooses the proportions: above 1.2 it is a floor lamp, and exactly 1.2 still
    // gives the small one.
    const bool floor = lamp.height > 1.2f;
    const float shadeHeight = floor ? 0.42f : 0.26f;
    const float shadeRadius = floor ? 0.32f : 0.2f;
    b.Add(Cylinder{.radius = floor ? 0.22f : 0.13f, .height = 0.06f, .bevel = 0.02f, .segments = 10},
          lamp.base, {.position = {0, 0.03f, 0}});
    // The height must exceed the shade's own height, or the stem has no positive length. For a
    // lamp of 1.6 the stem is 1.18, and the shade, lowered by 0.04 to overlap it, spans 1.14 to
    // 1.56.
    const float stem = lamp.height - shadeHeight;
    b.Add(Cylinder{.radius = floor ? 0.035f : 0.03f, .height = stem, .bevel = 0, .segments = 6}, lamp.base,
          {.position = {0, stem * 0.5f, 0}});
    // The profile starts and ends on the axis, which closes the shade at the bottom and top.
    b.Add(Lathe{.profile = {{0, 0}, {shadeRadius, 0}, {shadeRadius * 0.62f, shadeHeight}, {0, shadeHeight}},
                .segments = 10},
          lamp.shade, {.position = {0, stem - 0.04f, 0}});
    b.Pop();
}

void Add(MeshBuilder& b, const Plant& plant, const Placement& at) {
    b.Push(at);
    // The pot takes 0.4 of the plant's height until that reaches 0.45, at a height of 1.125;
    // taller plants keep the same pot. The foliage is sized from the pot's radius, so changing
    // this changes the leaves too.
    const float potHeight = std::min(0.45f, plant.height * 0.4f);
    const float potRadius = potHeight * 0.72f;
    b.Add(Lathe{.profile = {{0, 0},
                            {potRadius * 0.75f, 0},
                            {potRadius, potHeight * 0.85f},
                            {potRadius * 1.12f, potHeight * 0.88f},
                            {potRadius * 1.12f, potHeight},
                            {0, potHeight}},
                .segments = 10},
          plant.pot);
    if (plant.tall) {
        const float top = plant.height;
        b.Add(Cylinder{.radius = 0.04f, .height = top - potHeight, .bevel = 0, .segments = 6}, Paint::Cocoa,
              {.position = {0, (top + potHeight) * 0.5f, 0}});
        // Crowns of leaves, each smaller than the one below it.
        const std::array<float, 3> heights{0.45f, 0.72f, 0.95f};
        for (size_t i = 0; i < heights.size(); ++i) {
            // The radii are 1.7, 1.35 and 1.0 times the pot's. The crowns' heights are fractions
            // of the whole plant, pot included, so at height 2 they sit at 0.9, 1.44 and 1.9.
            const float r = potRadius * (1.7f - 0.35f * static_cast<float>(i));
            b.Add(
                IcoSphere{.radius = r, .subdivisions = 1}, i % 2 == 0 ? plant.leaf : plant.leafShade,
                {.position = {0, top * heights[i], 0}, .rotation = {0, 25.0f * i, 0}, .scale = {1, 0.7f, 1}});
        }
    } else {
        // The first term keeps a short bush wider than its pot. At height 1 the pot is 0.4 tall
        // with radius 0.288, so r is 0.389 rather than 0.33. Centring at 0.7 r above the rim sinks
        // the lowest part of the ball into the pot.
        const float r = std::max(potRadius * 1.35f, (plant.height - potHeight) * 0.55f);
        const float y = potHeight + r * 0.7f;
        b.Add(IcoSphere{.radius = r, .subdivisions = 1}, plant.leaf, {.position = {0, y, 0}});
        b.Add(IcoSphere{.radius = r * 0.7f, .subdivisions = 1}, plant.leafShade,
              {.position = {r * 0.55f, y - r * 0.2f, r * 0.3f}});
        b.Add(IcoSphere{.radius = r * 0.65f, .subdivisions = 1}, plant.leaf,
              {.position = {-r * 0.5f, y - r * 0.25f, -r * 0.25f}});
        // Paint::Leaf doubles as "no flowers". Blossom offsets are in units of r and roughly one
        // unit long, so they stay on the main ball's surface at any size; three of the four lean
        // toward the front.
        if (plant.flower != Paint::Leaf) {
            const std::array<Vec3, 4> blossoms{Vec3{0.2f, 0.95f, -0.7f}, Vec3{-0.6f, 0.6f, -0.55f},
                                               Vec3{0.7f, 0.55f, -0.3f}, Vec3{-0.1f, 1.0f, 0.2f}};
            for (const Vec3& p : blossoms) {
                b.Add(IcoSphere{.radius = r * 0.2f, .subdivisions = 0}, plant.flower,
                      {.position = Vec3{0, y, 0} + p * r});
            }
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Rug& rug, const Placement& at) {
    b.Push(at);
    constexpr float kThickness = 0.035f;
    if (rug.round) {
        const float r = std::max(rug.size.x, rug.size.y) * 0.5f;
        b.Add(
            Cylinder{.radius = r, .height = kThickness, .bevel = 0.012f, .segments = 20, .bevelSegments = 1},
            rug.border, {.position = {0, kThickness * 0.5f, 0}});
        // The first disc is the field, so it is drawn even when no stripes are asked for. Later
        // discs shrink and rise 0.004 each, which keeps their top faces from coinciding and
        // flickering.
        for (int i = 0; i < std::max(rug.stripes, 1); ++i) {
            const float ring = r * (0.86f - 0.28f * static_cast<float>(i));
            // The radius factor falls by 0.28 a step and would turn negative at the fifth disc.
            // With r = 1 the discs are 0.86, 0.58 and 0.30, and the next, 0.02, ends the loop
            // whatever the stripe count.
            if (ring <= 0.1f) break;
            b.Add(Cylinder{.radius = ring, .height = 0.012f, .bevel = 0, .segments = 20},
                  i % 2 == 0 ? rug.field : rug.stripe,
                  {.position = {0, kThickness + 0.006f + 0.004f * i, 0}});
        }
    } else {
        Block(b, {rug.size.x, kThickness, rug.size.y}, {0, 0, 0}, rug.border, 0.012f);
        const Vec2 field = rug.size - 0.22f;
        Block(b, {field.x, 0.012f, field.y}, {0, kThickness, 0}, rug.field, 0);
        const int stripes = std::max(rug.stripes, 0);
        for (int i = 0; i < stripes; ++i) {
            // Stripe centres are spread evenly about the middle: three give -1/3, 0 and 1/3, then
            // 0.7 of the field's length pulls them away from the ends. With no stripes the loop
            // body never runs, so nothing is divided by zero.
            const float z = (static_cast<float>(i) + 0.5f) / static_cast<float>(stripes) - 0.5f;
            Block(b, {field.x - 0.16f, 0.012f, 0.12f}, {0, kThickness + 0.012f, z * field.y * 0.7f},
                  rug.stripe, 0);
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Wardrobe& wardrobe, const Placement& at) {
    b.Push(at);
    const Vec3 s = wardrobe.size;
    Block(b, {s.x, s.y - 0.1f, s.z}, {0, 0.1f, 0}, wardrobe.body, 0.07f, 2);
    Block(b, {s.x + 0.08f, 0.1f, s.z + 0.06f}, {0, s.y - 0.05f, 0}, wardrobe.door, 0.03f);
    for (const float x : {-s.x * 0.4f, s.x * 0.4f}) {
        Block(b, {0.12f, 0.1f, s.z - 0.1f}, {x, 0, 0}, wardrobe.door, 0.02f);
    }
    // Each leaf starts 0.025 from the middle, leaving a 0.05 gap between the two. On a wardrobe
    // 1.4 wide a leaf is 0.63 and reaches 0.655, inside the body's edge at 0.7.
    const float door = s.x * 0.5f - 0.07f;
    for (const float side : {-1.0f, 1.0f}) {
        Block(b, {door, s.y - 0.36f, 0.05f}, {side * (door * 0.5f + 0.025f), 0.22f, -s.z * 0.5f - 0.01f},
              wardrobe.door, 0.03f);
        b.Add(IcoSphere{.radius = 0.05f, .subdivisions = 0}, wardrobe.knob,
              {.position = {side * 0.1f, s.y * 0.52f, -s.z * 0.5f - 0.06f}});
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Table& table, const Placement& at) {
    b.Push(at);
    const Vec3 s = table.size;
    constexpr float kTop = 0.08f;
    // In both forms size.y is the height of the top's upper surface, and the supports end kTop
    // below it. A round table takes its diameter from the longer side and stands on one column
    // with a foot.
    if (table.round) {
        const float r = std::max(s.x, s.z) * 0.5f;
        b.Add(Cylinder{.radius = r, .height = kTop, .bevel = 0.03f, .segments = 16}, table.top,
              {.position = {0, s.y - kTop * 0.5f, 0}});
        b.Add(Cylinder{.radius = 0.07f, .height = s.y - kTop, .bevel = 0, .segments = 8}, table.legs,
              {.position = {0, (s.y - kTop) * 0.5f, 0}});
        b.Add(Cylinder{.radius = r * 0.45f, .height = 0.06f, .bevel = 0.02f, .segments = 12}, table.legs,
              {.position = {0, 0.03f, 0}});
    } else {
        Block(b, {s.x, kTop, s.z}, {0, s.y - kTop, 0}, table.top, 0.03f);
        for (const float x : {-s.x * 0.5f + 0.1f, s.x * 0.5f - 0.1f}) {
            for (const float z : {-s.z * 0.5f + 0.1f, s.z * 0.5f - 0.1f}) {
                Block(b, {0.08f, s.y - kTop, 0.08f}, {x, 0, z}, table.legs, 0.015f);
            }
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Chair& chair, const Placement& at) {
    b.Push(at);
    Block(b, {0.52f, 0.1f, 0.5f}, {0, 0.42f, 0}, chair.seat, 0.04f, 2);
    for (const float x : {-0.2f, 0.2f}) {
        for (const float z : {-0.19f, 0.19f}) Block(b, {0.06f, 0.42f, 0.06f}, {x, 0, z}, chair.frame, 0.01f);
    }
    // The backrest starts at 0.52, the seat's upper surface, and stands at +z so that a sitter
    // faces the front.
    Block(b, {0.5f, 0.5f, 0.07f}, {0, 0.52f, 0.22f}, chair.frame, 0.03f);
    b.Pop();
}

void Add(MeshBuilder& b, const Sofa& sofa, const Placement& at) {
    b.Push(at);
    const int seats = std::clamp(sofa.seats, 1, 4);
    const float seat = 0.78f;
    const float inner = seat * static_cast<float>(seats);
    // The extra 0.44 is the two arms of 0.22, so the cushions fill exactly the space between them.
    // Two seats make a sofa 2.0 wide with cushions centred at -0.39 and 0.39.
    const float width = inner + 0.44f;
    Block(b, {width, 0.34f, 0.9f}, {0, 0.08f, 0}, sofa.body, 0.08f, 2);
    Block(b, {width, 0.55f, 0.26f}, {0, 0.4f, 0.32f}, sofa.body, 0.1f, 2);
    for (const float side : {-1.0f, 1.0f}) {
        Block(b, {0.22f, 0.34f, 0.9f}, {side * (width * 0.5f - 0.11f), 0.4f, 0}, sofa.body, 0.09f, 2);
    }
    for (int i = 0; i < seats; ++i) {
        const float x = (static_cast<float>(i) - (seats - 1) * 0.5f) * seat;
        Block(b, {seat - 0.04f, 0.16f, 0.62f}, {x, 0.42f, -0.08f}, sofa.cushion, 0.07f, 2);
    }
    for (const float x : {-width * 0.42f, width * 0.42f}) {
        for (const float z : {-0.34f, 0.34f}) {
            b.Add(Cylinder{.radius = 0.05f, .height = 0.08f, .bevel = 0.01f, .segments = 6}, sofa.feet,
                  {.position = {x, 0.04f, z}});
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Bookshelf& shelf, const Placement& at) {
    b.Push(at);
    const Vec3 s = shelf.size;
    constexpr float kBoard = 0.06f;
    Block(b, {s.x, s.y, 0.05f}, {0, 0, s.z * 0.5f - 0.025f}, shelf.wood, 0.01f);
    for (const float side : {-1.0f, 1.0f}) {
        Block(b, {kBoard, s.y, s.z}, {side * (s.x - kBoard) * 0.5f, 0, 0}, shelf.wood, 0.02f);
    }
    const int shelves = std::max(shelf.shelves, 1);
    // Taking one board off the height lets the topmost board end flush with the sides. At 1.86
    // tall with three shelves the gap is 0.6 and the boards start at 0, 0.6, 1.2 and 1.8.
    const float gap = (s.y - kBoard) / static_cast<float>(shelves);
    // Books in a fixed, friendly order of paints and heights.
    static constexpr std::array kBooks{Paint::Coral,  Paint::Sky,   Paint::Sunflower, Paint::Mint,
                                       Paint::Violet, Paint::Cream, Paint::Blush,     Paint::SkyDark};
    static constexpr std::array kHeights{0.8f, 0.66f, 0.74f, 0.58f, 0.82f, 0.7f, 0.62f};
    // The count runs on across shelves, so rows don't all begin alike. With eight paints and seven
    // heights, the same pairing returns only after 56 books.
    int book = 0;
    for (int i = 0; i <= shelves; ++i) {
        const float y = static_cast<float>(i) * gap;
        Block(b, {s.x - 2 * kBoard, kBoard, s.z - 0.04f}, {0, y, 0}, shelf.wood, 0.015f);
        // There is one more board than there are shelves; the last is the top and carries no
        // books.
        if (i == shelves) break;
        float x = -s.x * 0.5f + kBoard + 0.05f;
        // Odd shelves stop 0.35 earlier, leaving an empty space at the right end. Books are 0.12
        // wide at a pitch of 0.14, and the loop's 0.13 margin keeps the last one short of this
        // end.
        const float end = s.x * 0.5f - kBoard - 0.35f * static_cast<float>(i % 2);
        while (x + 0.13f < end) {
            const float h = (gap - kBoard) * kHeights[book % kHeights.size()];
            Block(b, {0.12f, h, s.z * 0.72f}, {x + 0.06f, y + kBoard, -0.02f}, kBooks[book % kBooks.size()],
                  0);
            x += 0.14f;
            ++book;
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Television& tv, const Placement& at) {
    b.Push(at);
    Block(b, {1.5f, 0.5f, 0.5f}, {0, 0, 0}, tv.cabinet, 0.06f, 2);
    for (const float x : {-0.36f, 0.36f}) {
        Block(b, {0.66f, 0.3f, 0.04f}, {x, 0.1f, -0.26f}, tv.doors, 0.02f);
    }
    Block(b, {0.3f, 0.05f, 0.2f}, {0, 0.5f, 0}, tv.frame, 0.02f);
    Block(b, {0.08f, 0.12f, 0.06f}, {0, 0.54f, 0}, tv.frame, 0.01f);
    Block(b, {1.2f, 0.72f, 0.08f}, {0, 0.64f, 0}, tv.frame, 0.04f);
    // The screen leaves a 0.06 border on all sides and its face lies at -0.055, ahead of the
    // frame's at -0.04, so the two don't share a plane.
    Block(b, {1.08f, 0.6f, 0.02f}, {0, 0.7f, -0.045f}, tv.screen, 0);
    b.Pop();
}

void Add(MeshBuilder& b, const Painting& painting, const Placement& at) {
    b.Push(at);
    const Vec2 s = painting.size;
    // The origin is the painting's centre, not its foot, and the frame extends from z = 0 back to
    // 0.06. The sky, hill and sun are placed progressively toward the viewer so that they layer.
    Block(b, {s.x, s.y, 0.06f}, {0, -s.y * 0.5f, 0.03f}, painting.frame, 0.02f);
    Block(b, {s.x - 0.12f, s.y - 0.12f, 0.02f}, {0, -s.y * 0.5f + 0.06f, -0.005f}, painting.sky, 0);
    // A hill: the top half of an ellipse standing on the picture's lower edge.
    std::vector<Vec2> hill;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        // Nine points run from the right end over the crest to the left end, and the straight base
        // closes the outline. The hill is 0.14 narrower than the painting, so it stays within the
        // sky panel.
        const float a = 3.14159265f * static_cast<float>(i) / kSteps;
        hill.emplace_back(std::cos(a) * (s.x - 0.14f) * 0.5f, std::sin(a) * s.y * 0.3f);
    }
    b.Add(Extrusion{.outline = hill, .depth = 0.02f, .bevel = 0}, painting.hill,
          {.position = {0, -s.y * 0.5f + 0.06f, -0.02f}});
    // A cylinder stands along y, so the quarter turn about x points its flat end at the viewer.
    b.Add(Cylinder{.radius = s.y * 0.1f, .height = 0.02f, .bevel = 0, .segments = 10}, painting.sun,
          {.position = {s.x * 0.22f, s.y * 0.16f, -0.02f}, .rotation = {90, 0, 0}});
    b.Pop();
}

void Add(MeshBuilder& b, const Fireplace& fireplace, const Placement& at) {
    b.Push(at);
    Block(b, {1.6f, 1.25f, 0.6f}, {0, 0, 0}, fireplace.stone, 0.08f, 2);
    Block(b, {1.85f, 0.12f, 0.74f}, {0, 1.25f, -0.04f}, fireplace.mantel, 0.04f);
    // The opening is a panel standing 0.02 proud of the stone, not a recess. The logs and flames
    // therefore sit in front of it, above the hearth slab.
    Block(b, {0.95f, 0.72f, 0.06f}, {0, 0.12f, -0.29f}, Paint::Ink, 0.04f);
    Block(b, {1.3f, 0.1f, 0.3f}, {0, 0, -0.42f}, Paint::Stone, 0.03f);
    for (const float angle : {-18.0f, 18.0f}) {
        b.Add(Cylinder{.radius = 0.08f, .height = 0.7f, .bevel = 0.02f, .segments = 8}, Paint::Cocoa,
              {.position = {0, 0.22f, -0.38f}, .rotation = {0, angle, 90}});
    }
    b.Add(IcoSphere{.radius = 0.22f, .subdivisions = 1}, Paint::Coral,
          {.position = {0, 0.38f, -0.4f}, .scale = {1.2f, 0.8f, 0.5f}});
    // The glow is smaller than the coral flame, so it is moved forward: its front reaches about
    // -0.53 against -0.51, which keeps it visible.
    b.Add(IcoSphere{.radius = 0.14f, .subdivisions = 1}, fireplace.glow,
          {.position = {0.02f, 0.42f, -0.46f}, .scale = {1, 1.2f, 0.5f}});
    b.Pop();
}

void Add(MeshBuilder& b, const Aquarium& aquarium, const Placement& at) {
    b.Push(at);
    Block(b, {1.4f, 0.7f, 0.55f}, {0, 0, 0}, aquarium.stand, 0.05f, 2);
    Block(b, {1.32f, 0.74f, 0.46f}, {0, 0.7f, 0}, aquarium.water, 0.03f);
    Block(b, {1.38f, 0.08f, 0.52f}, {0, 1.44f, 0}, aquarium.stand, 0.02f);
    Block(b, {1.22f, 0.1f, 0.36f}, {0, 0.7f, 0}, Paint::Sand, 0);
    b.Add(IcoSphere{.radius = 0.16f, .subdivisions = 1}, Paint::Leaf,
          {.position = {-0.42f, 0.92f, 0.05f}, .scale = {0.6f, 1.4f, 0.6f}});
    const std::array<Vec3, 3> fish{Vec3{0.2f, 1.15f, -0.24f}, Vec3{-0.15f, 0.95f, -0.24f},
                                   Vec3{0.4f, 0.9f, -0.24f}};
    // The water's front face is at z = -0.23 and the fish are centred at -0.24, so they show on
    // the glass. The quarter turn about z lays the teardrops on their sides.
    for (size_t i = 0; i < fish.size(); ++i) {
        b.Add(Extrusion{.outline = Outline::Teardrop({0.14f, 0.22f}, 8), .depth = 0.04f, .bevel = 0.01f},
              i == 1 ? Paint::Sunflower : aquarium.fish, {.position = fish[i], .rotation = {0, 0, 90}});
    }
    b.Pop();
}

// Positions are in the table's own space, so a caller must apply the table's placement to them.
// The pockets come as three along -z and then three along +z; the first ball is the lone one,
// followed by the six racked.
BilliardLayout LayoutOf(const BilliardTable& table) {
    BilliardLayout layout;
    const float rim = 0.16f;
    // Puts the pocket centres over the rim. The rim width is repeated in the table's Add, and the
    // two must stay equal or the pockets drift off it.
    const Vec2 half = table.size * 0.5f - rim * 0.55f;
    for (const float z : {-half.y, half.y}) {
        for (const float x : {-half.x, 0.0f, half.x}) layout.pockets.emplace_back(x, table.height, z);
    }
    layout.ballRadius = 0.075f;
    const float y = table.height + layout.ballRadius;
    layout.balls.emplace_back(-table.size.x * 0.27f, y, 0);
    // A little triangle of racked balls at the far end.
    const float step = layout.ballRadius * 2.05f;
    // Rows of one, two and three balls, with the point toward the lone ball. The step of 2.05
    // radii is 0.154 against a diameter of 0.15, and 0.87 is about the height of an equilateral
    // triangle of side 1, so neighbours nearly touch without overlapping.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i <= row; ++i) {
            const float z = (static_cast<float>(i) - row * 0.5f) * step;
            layout.balls.emplace_back(table.size.x * 0.18f + row * step * 0.87f, y, z);
        }
    }
    return layout;
}

void Add(MeshBuilder& b, const BilliardTable& table, const Placement& at) {
    b.Push(at);
    const Vec2 s = table.size;
    const float rim = 0.16f;
    for (const float x : {-s.x * 0.38f, s.x * 0.38f}) {
        for (const float z : {-s.y * 0.32f, s.y * 0.32f}) {
            b.Add(Cylinder{.radius = 0.1f, .height = table.height - 0.3f, .bevel = 0.03f, .segments = 8},
                  table.rim, {.position = {x, (table.height - 0.3f) * 0.5f, z}});
        }
    }
    Block(b, {s.x - 0.1f, 0.28f, s.y - 0.1f}, {0, table.height - 0.32f, 0}, table.rim, 0.06f, 2);
    // The felt's upper face is exactly table.height, the level the balls rest on in LayoutOf. The
    // extra 0.04 tucks it 0.02 under the rim on each side.
    Block(b, {s.x - 2 * rim + 0.04f, 0.06f, s.y - 2 * rim + 0.04f}, {0, table.height - 0.06f, 0}, table.felt,
          0);
    // The cushioned rim: long sides and short ends.
    for (const float side : {-1.0f, 1.0f}) {
        Block(b, {s.x, 0.12f, rim}, {0, table.height - 0.06f, side * (s.y - rim) * 0.5f}, table.rim, 0.05f,
              2);
        // The ends are shortened by two rim widths to fit between the long sides instead of
        // overlapping them at the corners.
        Block(b, {rim, 0.12f, s.y - 2 * rim}, {side * (s.x - rim) * 0.5f, table.height - 0.06f, 0}, table.rim,
              0.05f, 2);
    }
    const BilliardLayout layout = LayoutOf(table);
    // Pockets are thin discs, not holes. They reach 0.08 above the felt while the rim stops at
    // 0.06, so they show on top of it. The balls of the layout are not added to this mesh.
    for (const Vec3& p : layout.pockets) {
        b.Add(Cylinder{.radius = 0.1f, .height = 0.03f, .bevel = 0, .segments = 10}, table.pocket,
              {.position = p + Vec3(0, 0.065f, 0)});
    }
    for (const float x : {-s.x * 0.25f, s.x * 0.25f}) {
        for (const float side : {-1.0f, 1.0f}) {
            b.Add(IcoSphere{.radius = 0.035f, .subdivisions = 0}, table.trim,
                  {.position = {x, table.height + 0.07f, side * (s.y - rim) * 0.5f}});
        }
    }
    b.Pop();
}

}  // namespace content
