/*
 * Builds the outdoor scenery by stacking simple solids into the caller's MeshBuilder, with one Add
 * overload per kind of piece. Each overload pushes its placement, adds parts in local coordinates
 * and pops, so a Push without its Pop would shift whatever is built next. Blocks and cones are
 * positioned by the centre of their base, cylinders and spheres by their middle, which explains
 * the half heights in the offsets. Repeated parts are counted from the size and then spread evenly
 * over it, and nothing is random.
 */
#include "content/props/models/Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/Pieces.h"
#include "content/props/models/Blocks.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

// A fixed scatter in [-0.5, 0.5]², the same every build, so that scenery never flickers
// between runs.
Vec2 Scatter(int i) {
    // The product's fraction scatters neighbouring indices far apart. For i = 1 the fractions are
    // 0.618 and 0.724, giving about (0.118, 0.224). i must not be negative, because fmod keeps the
    // sign and the result would leave the range.
    const float a = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    const float c = std::fmod(static_cast<float>(i) * 0.414214f + 0.31f, 1.0f);
    return {a - 0.5f, c - 0.5f};
}

}  // namespace

void Add(MeshBuilder& b, const Lawn& lawn, const Placement& at) {
    b.Push(at);
    Block(b, {lawn.size.x, 0.2f, lawn.size.y}, {0, -0.2f, 0}, lawn.grass, 0.06f);
    for (int i = 0; i < lawn.tufts; ++i) {
        // Taking 0.8 off the size keeps tuft centres at least 0.4 from each edge. Index 0 is
        // skipped because its x would be exactly -0.5, on the border of that area.
        const Vec2 p = Scatter(i + 1) * (lawn.size - 0.8f);
        // Three blades, 0.26, 0.21 and 0.16 high, lean apart from left to right by -12, 0 and 12
        // degrees.
        for (int k = 0; k < 3; ++k) {
            b.Add(Cone{.radius = 0.07f, .height = 0.26f - 0.05f * k, .bevel = 0, .segments = 4}, lawn.tuft,
                  {.position = {p.x + 0.09f * (k - 1), 0, p.y + 0.04f * (k % 2)},
                   .rotation = {8.0f * (k - 1), 0, 12.0f * (k - 1)}});
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Path& path, const Placement& at) {
    b.Push(at);
    // Slabs in staggered rows about 0.9 deep, proud of the lawn by a hair.
    const int rows = std::max(2, static_cast<int>(path.size.y / 0.9f));
    // Both slab paints are the same, so only the joints show the pattern. The default depth of 8
    // gives int(8 / 0.9) = 8 rows.
    Add(b,
        FloorTile{.size = path.size,
                  .pattern = FloorPattern::Planks,
                  .cells = rows,
                  .first = path.stone,
                  .second = path.stone,
                  .joint = path.joint,
                  .thickness = 0.1f},
        {.position = {0, 0.02f, 0}});
    b.Pop();
}

void Add(MeshBuilder& b, const Tree& tree, const Placement& at) {
    b.Push(at);
    const float h = tree.height;
    switch (tree.kind) {
        case TreeKind::Round:
        case TreeKind::Blossom: {
            const float trunk = h * 0.45f;
            b.Add(Cylinder{.radius = 0.16f, .height = trunk, .bevel = 0.03f, .segments = 8}, tree.trunk,
                  {.position = {0, trunk * 0.5f, 0}});
            // The main crown's lowest point lies 0.3 r below the trunk's top, which buries the
            // trunk's end. The two smaller spheres overlap the crown on opposite sides to break up
            // its outline.
            const float r = h * 0.26f;
            b.Add(IcoSphere{.radius = r, .subdivisions = 1}, tree.leaf,
                  {.position = {0, trunk + r * 0.7f, 0}});
            b.Add(IcoSphere{.radius = r * 0.75f, .subdivisions = 1}, tree.leafShade,
                  {.position = {r * 0.6f, trunk + r * 0.35f, r * 0.3f}});
            b.Add(IcoSphere{.radius = r * 0.7f, .subdivisions = 1}, tree.leaf,
                  {.position = {-r * 0.55f, trunk + r * 0.45f, -r * 0.25f}});
            if (tree.kind == TreeKind::Blossom) {
                for (int i = 0; i < 7; ++i) {
                    // Steps of 2.4 radians, close to the golden angle, keep seven blossoms from
                    // lining up. The shift toward -z favours the camera's side: blossom 2 ends
                    // about 1.1 r from the crown's centre, while blossom 1, at the back, ends
                    // about 0.71 r away and is hidden inside.
                    const float a = static_cast<float>(i) * 2.4f;
                    const Vec3 p{std::cos(a) * r * 0.85f, trunk + r * (0.5f + 0.12f * (i % 3)),
                                 std::sin(a) * r * 0.85f};
                    b.Add(IcoSphere{.radius = r * 0.16f, .subdivisions = 0}, tree.blossom,
                          {.position = p - Vec3(0, 0, r * 0.25f)});
                }
            }
            break;
        }
        case TreeKind::Pine: {
            const float trunk = h * 0.2f;
            // The extra 0.2 carries the trunk up into the lowest cone, whose base is at `trunk`.
            b.Add(Cylinder{.radius = 0.14f, .height = trunk + 0.2f, .bevel = 0.02f, .segments = 6},
                  tree.trunk, {.position = {0, (trunk + 0.2f) * 0.5f, 0}});
            const std::array<float, 3> tiers{0.0f, 0.3f, 0.56f};
            for (size_t i = 0; i < tiers.size(); ++i) {
                // Radii shrink as 0.32, 0.25 and 0.18 h, while the bases rise by 0, 0.24 and 0.336
                // h. Each cone is 0.42 h high, so every tier starts inside the one below. The 22.5
                // degree turn is half a side of an eight-sided cone, which sets the edges of
                // neighbouring tiers off from each other.
                const float radius = h * (0.32f - 0.07f * static_cast<float>(i));
                b.Add(Cone{.radius = radius,
                           .height = h * 0.42f,
                           .bevel = 0.05f,
                           .tipRadius = 0.05f,
                           .segments = 8},
                      i % 2 == 0 ? tree.leafShade : tree.leaf,
                      {.position = {0, trunk + h * tiers[i] * (1 - 0.2f * i), 0},
                       .rotation = {0, 22.5f * i, 0}});
            }
            break;
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Bush& bush, const Placement& at) {
    b.Push(at);
    const float r = bush.radius;
    // The centre is lower than the radius, so the bottom quarter radius sinks below y = 0 and the
    // bush meets the ground broadly. The side spheres also reach below the ground.
    b.Add(IcoSphere{.radius = r, .subdivisions = 1}, bush.leaf, {.position = {0, r * 0.75f, 0}});
    b.Add(IcoSphere{.radius = r * 0.7f, .subdivisions = 1}, bush.leafShade,
          {.position = {r * 0.7f, r * 0.55f, r * 0.2f}});
    b.Add(IcoSphere{.radius = r * 0.65f, .subdivisions = 1}, bush.leaf,
          {.position = {-r * 0.7f, r * 0.5f, -r * 0.1f}});
    // The test is against Paint::Leaf itself, not bush.leaf, so a bush with other foliage still
    // has no blossoms by default.
    if (bush.flower != Paint::Leaf) {
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 1.3f + 0.4f;
            // On the crown's surface, toward the camera and the sky.
            const Vec3 out =
                glm::normalize(Vec3(std::cos(a) * 0.8f, 0.9f, -std::abs(std::sin(a)) * 0.6f - 0.2f));
            // The normalized direction puts each blossom's centre 0.97 r from the crown's centre,
            // so it sits half sunk instead of floating.
            b.Add(IcoSphere{.radius = r * 0.17f, .subdivisions = 0}, bush.flower,
                  {.position = Vec3(0, r * 0.75f, 0) + out * r * 0.97f});
        }
    }
    b.Pop();
}

void Add(MeshBuilder& b, const FlowerBed& bed, const Placement& at) {
    b.Push(at);
    const Vec2 s = bed.size;
    Block(b, {s.x, 0.18f, s.y}, {0, 0, 0}, bed.edge, 0.04f);
    // The soil is inset 0.07 on each side and tops out at 0.2, just above the edge's 0.18. The
    // stems start at 0.19, inside it.
    Block(b, {s.x - 0.14f, 0.04f, s.y - 0.14f}, {0, 0.16f, 0}, bed.soil, 0);
    // At least two flowers, since the spacing divides by count - 1. A bed 2.4 long gets 6, from x
    // = -0.98 to 0.98 in steps of 0.392, alternating between a front and a back row.
    const int count = std::max(2, static_cast<int>(s.x / 0.35f));
    for (int i = 0; i < count; ++i) {
        const float x =
            -s.x * 0.5f + 0.22f + (s.x - 0.44f) * static_cast<float>(i) / static_cast<float>(count - 1);
        const float z = (i % 2 == 0 ? -0.15f : 0.15f) * s.y;
        b.Add(Cylinder{.radius = 0.02f, .height = 0.22f, .bevel = 0, .segments = 4}, Paint::LeafDark,
              {.position = {x, 0.3f, z}});
        b.Add(IcoSphere{.radius = 0.12f, .subdivisions = 0}, i % 2 == 0 ? bed.first : bed.second,
              {.position = {x, 0.44f, z}});
        b.Add(IcoSphere{.radius = 0.1f, .subdivisions = 0}, Paint::Leaf,
              {.position = {x + 0.08f, 0.24f, z + 0.05f}});
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Fence& fence, const Placement& at) {
    b.Push(at);
    const float h = fence.height;
    // Posts stand on both ends, with at least two so that postStep never divides by zero. A length
    // of 5 gives 3 posts 2.5 apart.
    const int posts = std::max(2, static_cast<int>(fence.length / 2) + 1);
    const float postStep = fence.length / static_cast<float>(posts - 1);
    for (int i = 0; i < posts; ++i) {
        Block(b, {0.16f, h + 0.1f, 0.16f}, {-fence.length * 0.5f + postStep * i, 0, 0}, fence.post, 0.03f);
    }
    for (const float y : {h * 0.3f, h * 0.7f}) {
        // The rails lie behind the pickets, touching their back at z = 0.04.
        Block(b, {fence.length, 0.09f, 0.06f}, {0, y, 0.07f}, fence.post, 0.02f);
    }
    const int pickets = std::max(2, static_cast<int>(fence.length / 0.3f));
    // Pickets are centred in equal cells, unlike the posts, so none falls on an end. A length of 5
    // gives 16 cells of 0.3125.
    const float step = fence.length / static_cast<float>(pickets);
    for (int i = 0; i < pickets; ++i) {
        const float x = -fence.length * 0.5f + step * (static_cast<float>(i) + 0.5f);
        Block(b, {0.12f, h - 0.1f, 0.04f}, {x, 0.05f, 0.02f}, fence.wood, 0);
        // A four-sided base of radius 0.085 has sides of 0.12, the picket's width. The tip ends at
        // h + 0.05, below the posts' h + 0.1.
        b.Add(Cone{.radius = 0.085f, .height = 0.1f, .bevel = 0, .segments = 4}, fence.wood,
              {.position = {x, h - 0.05f, 0.02f}, .rotation = {0, 45, 0}, .scale = {1, 1, 0.35f}});
    }
    b.Pop();
}

void Add(MeshBuilder& b, const LampPost& post, const Placement& at) {
    b.Push(at);
    b.Add(Cylinder{.radius = 0.18f, .height = 0.2f, .bevel = 0.04f, .segments = 8}, post.post,
          {.position = {0, 0.1f, 0}});
    b.Add(Cylinder{.radius = 0.06f, .height = post.height, .bevel = 0, .segments = 6}, post.post,
          {.position = {0, post.height * 0.5f, 0}});
    // The globe reaches 0.07 below the pole's end and pokes into the cap above, so no gap shows.
    // The whole post is 0.46 taller than `height`.
    b.Add(IcoSphere{.radius = 0.22f, .subdivisions = 1}, post.lamp,
          {.position = {0, post.height + 0.15f, 0}});
    b.Add(Cone{.radius = 0.28f, .height = 0.16f, .bevel = 0.02f, .segments = 8}, post.post,
          {.position = {0, post.height + 0.3f, 0}});
    b.Pop();
}

void Add(MeshBuilder& b, const Bench& bench, const Placement& at) {
    b.Push(at);
    for (const float x : {-0.7f, 0.7f}) {
        Block(b, {0.08f, 0.45f, 0.5f}, {x, 0, 0}, bench.frame, 0.02f);
        Block(b, {0.08f, 0.5f, 0.08f}, {x, 0.45f, 0.22f}, bench.frame, 0.02f);
    }
    for (int i = 0; i < 3; ++i) {
        // Seat slats sink 0.03 into the legs' tops and leave gaps of 0.03 between them.
        Block(b, {1.8f, 0.06f, 0.14f}, {0, 0.42f, -0.18f + 0.17f * i}, bench.wood, 0.02f);
    }
    for (int i = 0; i < 2; ++i) {
        Block(b, {1.8f, 0.14f, 0.05f}, {0, 0.6f + 0.2f * i, 0.26f}, bench.wood, 0.02f);
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Road& road, const Placement& at) {
    b.Push(at);
    Block(b, {road.length, 0.1f, road.width}, {0, -0.12f, 0}, road.asphalt, 0.02f);
    for (const float side : {-1.0f, 1.0f}) {
        // Kerbs overlap the asphalt by 0.005 to close the seam, and rise 0.06 above its surface at
        // y = -0.02.
        Block(b, {road.length, 0.16f, 0.35f}, {0, -0.12f, side * (road.width * 0.5f + 0.17f)}, road.kerb,
              0.04f);
    }
    const int dashes = std::max(1, static_cast<int>(road.length / 2));
    // Each dash fills the middle half of its step, leaving a quarter step bare at both ends, so
    // equal roads laid end to end keep the rhythm. A length of 20 gives 10 dashes of 1.
    const float step = road.length / static_cast<float>(dashes);
    for (int i = 0; i < dashes; ++i) {
        Block(b, {step * 0.5f, 0.01f, 0.16f}, {-road.length * 0.5f + step * (i + 0.5f), -0.02f, 0}, road.line,
              0);
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Rock& rock, const Placement& at) {
    b.Push(at);
    // The centre is lower than the flattened half height of about 0.8 radius, so the rock sits
    // partly buried.
    b.Add(IcoSphere{.radius = rock.radius, .subdivisions = 0}, rock.stone,
          {.position = {0, rock.radius * 0.45f, 0}, .rotation = {0, 20, 8}, .scale = {1.2f, 0.8f, 1}});
    b.Pop();
}

}  // namespace content
