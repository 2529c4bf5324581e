#pragma once
// The look shared by the kit's test scenes: cream sections with a violet heading, and
// dark text for the words inside them.
#include <string>

#include "content/models/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::kitpanels {

engine::Color Colour(Paint paint, float alpha = 1);
// Plain Cocoa text without an outline, for words on a light panel.
engine::Text* Dark(engine::Text* text);
// A panel of the reference width, its top `top` below the parent's top, headed by `title`.
engine::Image* Section(engine::Transform* parent, const std::string& name, float top, float height,
                       const std::string& title);

}  // namespace content::kitpanels
