/*
 * Models small things that lie about in a room: trash, the tidy things that replace it, and the
 * debris of a wrecked room. Each Add pushes the caller's placement, switches on the kind to add a
 * few simple shapes in local units, and pops the placement again. The cases therefore leave by
 * break: a return would skip the Pop and shift whatever is built next. Shapes added straight to
 * the builder are placed by their middle, those made with Block by their bottom.
 */
#include "content/props/models/Clutter.h"

#include <array>
#include <cmath>

#include "content/models/Outline.h"
#include "content/props/models/Blocks.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

void Add(MeshBuilder& b, const Trash& trash, const Placement& at) {
    b.Push(at);
    switch (trash.kind) {
        case TrashKind::Dishes:
            // Two plates with crumbs, a tipped cup and a bottle.
            for (const Vec2 p : {Vec2{-0.2f, -0.05f}, Vec2{0.22f, 0.08f}}) {
                b.Add(Cylinder{.radius = 0.2f, .height = 0.04f, .bevel = 0.015f, .segments = 12}, Paint::Snow,
                      {.position = {p.x, 0.02f, p.y}});
                // Half scale in y makes a flat crumb about 0.06 high. Its middle at 0.06 puts its
                // underside near 0.03, a little inside the plate, whose top is at 0.04.
                b.Add(IcoSphere{.radius = 0.06f, .subdivisions = 0}, Paint::Cocoa,
                      {.position = {p.x + 0.04f, 0.06f, p.y - 0.02f}, .scale = {1, 0.5f, 1}});
            }
            // Turning 90 degrees about z lays the cup on its side, so its middle sits at its
            // radius, 0.07, above the table.
            b.Add(Cylinder{.radius = 0.07f, .height = 0.16f, .bevel = 0.02f, .segments = 8}, Paint::Coral,
                  {.position = {0.05f, 0.07f, -0.22f}, .rotation = {0, 30, 90}});
            b.Add(Cylinder{.radius = 0.06f, .height = 0.32f, .bevel = 0.02f, .segments = 8}, Paint::LeafDark,
                  {.position = {-0.02f, 0.16f, 0.2f}});
            break;
        case TrashKind::Paper: {
            const std::array<Vec3, 4> balls{Vec3{0, 0.12f, 0}, Vec3{0.28f, 0.1f, 0.12f},
                                            Vec3{-0.22f, 0.09f, 0.2f}, Vec3{0.08f, 0.1f, -0.26f}};
            for (size_t i = 0; i < balls.size(); ++i) {
                // The radius comes from the ball's height plus 0.02, so each ball sinks slightly
                // into the floor instead of touching it at a point: the first has its middle at
                // 0.12 and a radius of 0.14.
                b.Add(IcoSphere{.radius = balls[i].y + 0.02f, .subdivisions = 0},
                      i == 2 ? Paint::Sky : Paint::Snow,
                      {.position = balls[i], .rotation = {30.0f * i, 45.0f * i, 0}});
            }
            break;
        }
        case TrashKind::Puddle:
            // Outlines are drawn upright, and 90 degrees about x lays them on the floor.
            b.Add(Extrusion{.outline = Outline::Ellipse({1.1f, 0.8f}, 14), .depth = 0.02f, .bevel = 0},
                  Paint::SkyDark, {.position = {0, 0.012f, 0}, .rotation = {90, 0, 0}});
            // The highlight lies 0.002 higher than the puddle at the same thickness, so the two
            // top faces never share a plane and flicker.
            b.Add(Extrusion{.outline = Outline::Ellipse({0.5f, 0.36f}, 10), .depth = 0.02f, .bevel = 0},
                  Paint::Sky, {.position = {0.35f, 0.014f, 0.3f}, .rotation = {90, 0, 0}});
            b.Add(IcoSphere{.radius = 0.05f, .subdivisions = 0}, Paint::Snow,
                  {.position = {-0.2f, 0.04f, -0.05f}});
            break;
        case TrashKind::Clothes:
            // A sock, a shirt and a towel in a heap.
            Block(b, {0.7f, 0.1f, 0.5f}, {0, 0, 0}, Paint::Violet, 0.05f, 2);
            // Starts at 0.08, inside the 0.1 high cloth below, so the heap shows no gap. At 0.1
            // thick the cloths are just above kSharpBelow and keep their round edges.
            Block(b, {0.55f, 0.1f, 0.4f}, {0.08f, 0.08f, 0.04f}, Paint::Coral, 0.05f, 2);
            b.Add(Capsule{.radius = 0.07f, .height = 0.45f, .segments = 6, .rings = 2}, Paint::Sunflower,
                  {.position = {-0.3f, 0.07f, -0.25f}, .rotation = {0, 40, 90}});
            break;
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Tidy& tidy, const Placement& at) {
    b.Push(at);
    switch (tidy.kind) {
        case TidyKind::Vase:
            b.Add(
                Lathe{
                    .profile = {{0, 0}, {0.08f, 0}, {0.12f, 0.12f}, {0.06f, 0.26f}, {0.07f, 0.3f}, {0, 0.3f}},
                    .segments = 10},
                Paint::Sky);
            for (int i = 0; i < 3; ++i) {
                // 2.1 radians is about a third of a turn, so the three flowers spread evenly
                // around the neck. Their heights of 0.38, 0.41 and 0.44 keep them from looking
                // level.
                const float a = 2.1f * static_cast<float>(i);
                b.Add(IcoSphere{.radius = 0.07f, .subdivisions = 0}, i == 1 ? Paint::Sunflower : tidy.accent,
                      {.position = {std::cos(a) * 0.06f, 0.38f + 0.03f * i, std::sin(a) * 0.06f}});
            }
            break;
        case TidyKind::Towels:
            for (int i = 0; i < 3; ++i) {
                // The towels are as thick as the step between them, so they stack without gaps at
                // 0, 0.09 and 0.18. A thickness of exactly kSharpBelow still gets rounded; any
                // thinner and they would turn into sharp slabs.
                Block(b, {0.5f, 0.09f, 0.36f}, {0, 0.09f * i, 0}, i % 2 == 0 ? Paint::Snow : tidy.accent,
                      0.04f, 2);
            }
            break;
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Debris& debris, const Placement& at) {
    b.Push(at);
    const float k = debris.size;
    switch (debris.kind) {
        case DebrisKind::Boards:
            for (int i = 0; i < 3; ++i) {
                // The size stretches the boards' length alone. Their offsets and thickness are
                // fixed, and the turns of -20, 15 and 50 degrees fan them out.
                b.Add(RoundedBox{.size = {1.1f * k, 0.07f, 0.2f}, .radius = 0.02f, .segments = 1},
                      i == 1 ? Paint::HoneyDark : Paint::Honey,
                      {.position = {0.1f * i, 0.05f + 0.06f * i, 0.12f * i},
                       .rotation = {4.0f * i, 35.0f * i - 20, 6}});
            }
            break;
        case DebrisKind::Stain:
            b.Add(
                Extrusion{.outline = Outline::Ellipse({1.3f * k, 0.9f * k}, 12), .depth = 0.015f, .bevel = 0},
                Paint::Cocoa, {.position = {0, 0.01f, 0}, .rotation = {90, 0, 0}});
            // A splash beside the main stain. Its offset scales with the size as well, so the two
            // keep their relation, while the thickness stays 0.015.
            b.Add(
                Extrusion{.outline = Outline::Ellipse({0.4f * k, 0.3f * k}, 8), .depth = 0.015f, .bevel = 0},
                Paint::Cocoa, {.position = {0.7f * k, 0.01f, 0.3f * k}, .rotation = {90, 0, 0}});
            break;
        case DebrisKind::Cobweb:
            // Four threads through one middle, 45 degrees apart, make eight spokes. The web stands
            // upright and is centred on its origin, so the placement sets its middle and not its
            // foot.
            for (int i = 0; i < 4; ++i) {
                b.Add(RoundedBox{.size = {0.9f * k, 0.025f, 0.025f}, .radius = 0}, Paint::Snow,
                      {.rotation = {0, 0, 45.0f * i}});
            }
            b.Add(Torus{.radius = 0.22f * k, .tubeRadius = 0.012f, .segments = 8, .sides = 3}, Paint::Snow,
                  {.rotation = {90, 0, 0}});
            break;
        case DebrisKind::Crack: {
            const std::array<Vec3, 4> zig{Vec3{-0.5f, 0, 0}, Vec3{-0.15f, 0, 0.12f}, Vec3{0.15f, 0, -0.1f},
                                          Vec3{0.5f, 0, 0.06f}};
            // Four points give three strips; the i + 1 test keeps the next point inside the array.
            for (size_t i = 0; i + 1 < zig.size(); ++i) {
                const Vec3 d = zig[i + 1] - zig[i];
                // A positive turn about y moves +x toward -z, hence the minus sign; 57.2958 turns
                // radians into degrees. The first strip runs by (0.35, 0.12), which gives about
                // -18.9 degrees.
                const float angle = -std::atan2(d.z, d.x) * 57.2958f;
                // The extra 0.04 makes neighbouring strips overlap at the bends. It is not scaled,
                // so for small sizes it is a larger share of the strip.
                b.Add(RoundedBox{.size = {glm::length(d) * k + 0.04f, 0.012f, 0.05f}, .radius = 0},
                      Paint::Ink,
                      {.position = (zig[i] + zig[i + 1]) * 0.5f * k + Vec3(0, 0.006f, 0),
                       .rotation = {0, angle, 0}});
            }
            break;
        }
    }
    b.Pop();
}

}  // namespace content
