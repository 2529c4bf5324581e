#pragma once
// Flat vector shapes for icons, as signed distance functions on the unit square (x right,
// y up, 0..1): negative inside, in units of the square's side. A handful of primitives and
// three ways to combine them are enough to draw every icon of the theme.
#include <functional>
#include <vector>

#include "engine/base/Math.h"

namespace content {

class IconShape {
  public:
    using Distance = std::function<float(engine::Vec2)>;

    explicit IconShape(Distance distance) : distance_(std::move(distance)) {}

    static IconShape Circle(engine::Vec2 centre, float radius);
    // A band of `width` centred on the circle of `radius`.
    static IconShape Ring(engine::Vec2 centre, float radius, float width);
    // A rectangle of half extents `half`, corners rounded by `corner`, turned by
    // `degrees` anticlockwise about its centre.
    static IconShape Box(engine::Vec2 centre, engine::Vec2 half, float corner = 0, float degrees = 0);
    // A stroke of `width` from a to b with round ends.
    static IconShape Stroke(engine::Vec2 a, engine::Vec2 b, float width);
    // A polygon through the points in order (either winding), its corners rounded by `corner`.
    static IconShape Polygon(std::vector<engine::Vec2> points, float corner = 0);
    // A star of `points` tips between radii `inner` and `outer`, one tip straight up.
    static IconShape Star(engine::Vec2 centre, float outer, float inner, int points, float corner = 0);

    IconShape Plus(const IconShape& other) const;
    IconShape Minus(const IconShape& other) const;
    IconShape Within(const IconShape& other) const;
    // The shape grown outwards by `amount` (shrunk when negative).
    IconShape Grown(float amount) const;

    float operator()(engine::Vec2 point) const { return distance_(point); }

  private:
    Distance distance_;
};

}  // namespace content
