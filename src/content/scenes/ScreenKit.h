#pragma once
// The small vocabulary the scenes' screens are built from: panels, labels and buttons in
// the theme.
#include <functional>
#include <string>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Scene;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace content::screen {

// A screen-covering canvas at the root of `scene`.
engine::GameObject* Canvas(const std::string& name, engine::Scene& scene, int sortingOrder);
engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, engine::Color color);
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text, int fontSize,
                    engine::Color color = engine::Color::Hex(0xFFFFFF), bool outline = true);
engine::Image* Button(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Vec2 size, engine::Color color, const std::string& text,
                      std::function<void()> onClick);
// An icon of the theme ("cash", "gem", ...; see ThemeIcons) in a square of `size`.
engine::Image* Icon(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                    engine::Vec2 position, float size, const std::string& icon);

}  // namespace content::screen
