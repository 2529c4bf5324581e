#pragma once
// What the side games' screens share: the term lookup, the dialog root, the show
// sequence of a panel, popup registration, and a few plain widgets.
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
class TweenAnimation;
}  // namespace engine
class UIButton;

namespace content::sidegame {

std::string T(const char* term);
// A full-screen root with a click gate, for a popup component to be added on.
engine::GameObject& DialogRoot(engine::GameObject& root);
// The template of `popupClass` at the address the popup layer loads it from.
void RegisterPopup(const char* popupClass, void (*build)(engine::GameObject&));
// A game button on the widget's face.
UIButton* Clickable(engine::Image* face);
// An image that catches no touch; rounded sprites are drawn nine-sliced.
engine::Image* Plain(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 at,
                     engine::Vec2 size, engine::Color color, engine::SpritePtr sprite = nullptr);
// Cocoa text without an outline, for light panels.
engine::Text* DarkWords(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                        engine::Vec2 at, engine::Vec2 size, const std::string& text, int fontSize);

}  // namespace content::sidegame
