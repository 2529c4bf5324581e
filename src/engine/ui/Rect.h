#pragma once
// An axis-aligned rectangle: x and y of its lower-left corner, then width and height.
// UI code uses it in canvas pixels or in an element's local space, as each call says.
#include <algorithm>

#include "engine/base/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Edges count as inside, so a tap on a button's border hits it.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    Rect Intersect(const Rect& o) const {
        const Vec2 lo = glm::max(min(), o.min()), hi = glm::min(max(), o.max());
        return MinMax(lo, glm::max(lo, hi));
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
