#include "content/models/Pieces.h"

#include <algorithm>

#include "content/models/Outline.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

// Pattern pieces stand this proud of the slab; the joints between them are this wide.
constexpr float kInlayHeight = 0.025f;
constexpr float kJointFraction = 0.06f;
// Low walls and tiles get a round edge this big, relative to their thinnest side.
constexpr float kEdgeRoundness = 0.2f;

// An inlay piece: its top on y = 0, its footprint from `low` to `high` in x and z. A plain
// box, 12 triangles: this thin, a bevel would not show from the game's camera, and a floor
// has many pieces.
void AddInlay(MeshBuilder& b, Vec2 low, Vec2 high, Paint paint) {
    const Vec2 size = high - low, middle = (low + high) * 0.5f;
    b.Add(RoundedBox{.size = {size.x, kInlayHeight, size.y}, .radius = 0}, paint,
          {.position = {middle.x, -kInlayHeight / 2, middle.y}});
}

}  // namespace

void Add(MeshBuilder& b, const FloorTile& tile, const Placement& at) {
    b.Push(at);
    const Vec2 half = tile.size * 0.5f;
    const float thickness = std::max(tile.thickness, 2 * kInlayHeight);
    const int cells = std::max(tile.cells, 1);
    if (tile.pattern == FloorPattern::Plain) {
        b.Add(RoundedBox{.size = {tile.size.x, thickness, tile.size.y}, .radius = thickness * kEdgeRoundness},
              tile.first, {.position = {0, -thickness / 2, 0}});
        b.Pop();
        return;
    }
    const float slab = thickness - kInlayHeight;
    b.Add(RoundedBox{.size = {tile.size.x, slab, tile.size.y}, .radius = slab * kEdgeRoundness}, tile.joint,
          {.position = {0, -kInlayHeight - slab / 2, 0}});
    const float joint = kJointFraction * std::min(tile.size.x, tile.size.y) / static_cast<float>(cells);
    switch (tile.pattern) {
        case FloorPattern::Checker: {
            const Vec2 cell = tile.size / static_cast<float>(cells);
            for (int i = 0; i < cells; ++i) {
                for (int j = 0; j < cells; ++j) {
                    const Vec2 low = -half + cell * Vec2(i, j) + joint * 0.5f;
                    AddInlay(b, low, low + cell - joint, (i + j) % 2 == 0 ? tile.first : tile.second);
                }
            }
            break;
        }
        case FloorPattern::Planks: {
            const float width = tile.size.y / static_cast<float>(cells);
            for (int j = 0; j < cells; ++j) {
                // Every other board has its joint a third of the way along instead of two thirds.
                const float split = -half.x + tile.size.x * (j % 2 == 0 ? 2.0f / 3 : 1.0f / 3);
                const float z0 = -half.y + width * j + joint * 0.5f, z1 = z0 + width - joint;
                AddInlay(b, {-half.x + joint * 0.5f, z0}, {split - joint * 0.5f, z1}, tile.first);
                AddInlay(b, {split + joint * 0.5f, z0}, {half.x - joint * 0.5f, z1},
                         j % 2 == 0 ? tile.second : tile.first);
            }
            break;
        }
        case FloorPattern::Framed: {
            // Four strips round the field: the long ones across the full width, the short
            // ones between them.
            const float frame = std::min(tile.size.x, tile.size.y) * 0.12f;
            const float j = joint * 0.5f;
            AddInlay(b, {-half.x + j, -half.y + j}, {half.x - j, -half.y + frame - j}, tile.second);
            AddInlay(b, {-half.x + j, half.y - frame + j}, {half.x - j, half.y - j}, tile.second);
            AddInlay(b, {-half.x + j, -half.y + frame + j}, {-half.x + frame - j, half.y - frame - j},
                     tile.second);
            AddInlay(b, {half.x - frame + j, -half.y + frame + j}, {half.x - j, half.y - frame - j},
                     tile.second);
            AddInlay(b, -half + frame + j, half - frame - j, tile.first);
            break;
        }
        case FloorPattern::Plain:
            break;
    }
    b.Pop();
}

void Add(MeshBuilder& b, const LowWall& wall, const Placement& at) {
    b.Push(at);
    const float capHeight = std::clamp(wall.capHeight, 0.0f, wall.height * 0.5f);
    const float bodyHeight = wall.height - capHeight;
    const float roundness = std::min(wall.thickness, bodyHeight) * kEdgeRoundness;
    b.Add(RoundedBox{.size = {wall.length, bodyHeight, wall.thickness}, .radius = roundness}, wall.body,
          {.position = {0, bodyHeight / 2, 0}});
    if (capHeight > 0) {
        const Vec3 capSize(wall.length + 2 * wall.capOverhang, capHeight,
                           wall.thickness + 2 * wall.capOverhang);
        b.Add(RoundedBox{.size = capSize, .radius = capHeight * 0.45f}, wall.cap,
              {.position = {0, bodyHeight + capHeight / 2, 0}});
    }
    b.Pop();
}

void Add(MeshBuilder& b, const Panel& panel, const Placement& at) {
    b.Push(at);
    const float bevel = panel.thickness * 0.35f;
    b.Add(Extrusion{.outline = Outline::RoundedRect(panel.size, panel.cornerRadius, 4),
                    .depth = panel.thickness,
                    .bevel = bevel},
          panel.face);
    if (panel.rim > 0) {
        const Vec2 backSize = panel.size + 2 * panel.rim;
        // Set back by half a thickness so the face stands out of it.
        b.Add(Extrusion{.outline = Outline::RoundedRect(backSize, panel.cornerRadius + panel.rim, 4),
                        .depth = panel.thickness,
                        .bevel = bevel},
              panel.back, {.position = {0, 0, panel.thickness * 0.5f}});
    }
    b.Pop();
}

}  // namespace content
