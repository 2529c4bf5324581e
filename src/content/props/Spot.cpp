/*
 * Builds a spot's tree of Zone, Ring and Fill. AddSpot makes the named and turned child, then
 * hands it to BuildSpot, which can also fill an object that already exists.
 */
#include "content/props/Spot.h"

#include <fmt/format.h>

#include "content/props/PropKit.h"
#include "content/props/models/Fixtures.h"

namespace content {

engine::GameObject& AddSpot(engine::GameObject& parent, const Spot& spot) {
    engine::GameObject& root =
        Child(parent, spot.name, {.position = spot.position, .rotation = {0, spot.facing, 0}});
    BuildSpot(root, spot);
    return root;
}

void BuildSpot(engine::GameObject& root, const Spot& spot) {
    Zone(Child(root, "Zone"), {spot.zone.x, spot.zoneHeight, spot.zone.y});
    // A spot without a ring ends here with its Zone alone, so code that looks up Ring must accept
    // finding none.
    if (!spot.ring) return;
    const float r = spot.ringRadius;
    engine::GameObject& ring = Child(root, "Ring", {.position = {0, 0.02f, 0}});
    Model(ring, fmt::format("Spot/Ring/{:.2f}", r), [r](MeshBuilder& b) {
        Add(b, SpotRing{.radius = r});
    }).castShadows = false;
    // Zero scale in x and z hides the disc until it is grown.
    engine::GameObject& fill = Child(ring, "Fill", {.scale = {0, 1, 0}});
    // For radius 0.7 this gives 0.574, just past the track's inner edge at 0.56, so a full disc
    // leaves no gap.
    const float fillRadius = r * 0.82f;
    const Paint paint = spot.fill;
    Model(fill, fmt::format("Spot/Fill/{:.2f}/{}", fillRadius, Palette::Name(paint)),
          [fillRadius, paint](MeshBuilder& b) { Add(b, SpotFill{.radius = fillRadius, .fill = paint}); })
        .castShadows = false;
}

}  // namespace content
