#pragma once
// A vertical list that scrolls by dragging: a clipping viewport of `size` and, inside it,
// a content that grows with its items (laid out top to bottom, `spacing` apart, each
// keeping its own size). Items are made as children of the returned content.
#include <string>

#include "engine/base/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace content {

engine::RectTransform* ScrollList(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size, float spacing);

}  // namespace content
