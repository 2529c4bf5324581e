/*
 * Builds a pay pad as a small object tree drawn with shared meshes. AddPad makes and places the
 * root, then hands it to BuildPad, which the prop catalogue also calls on a root of its own.
 * Either way the pad ends up inactive, so the caller has to activate it.
 */
#include "content/props/Pad.h"

#include <fmt/format.h>

#include "content/props/PropKit.h"
#include "content/props/models/Fixtures.h"

namespace content {

engine::GameObject& AddPad(engine::GameObject& parent, const Pad& pad) {
    engine::GameObject& root =
        Child(parent, pad.id, {.position = pad.position, .rotation = {0, pad.facing, 0}});
    BuildPad(root, pad);
    return root;
}

void BuildPad(engine::GameObject& root, const Pad& pad) {
    Zone(root, {pad.size.x, kPadZoneHeight, pad.size.y});
    engine::GameObject& shown = Child(root, "TimerBuild");
    const engine::Vec2 size = pad.size;
    const Paint field = pad.field;
    // Size and colour are in the key because the first mesh built under a key is reused; sizes
    // count to one decimal.
    Model(Child(shown, "Tile"),
          fmt::format("Pad/Tile/{:.1f}x{:.1f}/{}", size.x, size.y, Palette::Name(field)),
          [size, field](MeshBuilder& b) { Add(b, PadTile{.size = size, .field = field}); })
        .castShadows = false;
    // A 2.2 tile gets a fill about 1.89 wide, so a rim of tile stays visible at full scale.
    const engine::Vec2 fillSize = size * 0.86f;
    Model(Child(shown, "Fill", {.position = {0, 0.05f, 0}, .scale = {0, 1, 0}}),
          fmt::format("Pad/Fill/{:.1f}x{:.1f}", fillSize.x, fillSize.y),
          [fillSize](MeshBuilder& b) { Add(b, PadFill{.size = fillSize}); })
        .castShadows = false;
    Child(shown, "Icon", {.position = {0, 0.1f, size.y * 0.16f}});
    Child(shown, "Price", {.position = {0, 0.1f, -size.y * 0.26f}});
    root.SetActive(false);
}

}  // namespace content
