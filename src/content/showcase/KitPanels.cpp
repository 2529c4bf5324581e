/*
 * Small helpers that give test scenes one look, with Section building its panel and heading from
 * the same colour helper that callers use.
 */
#include "content/showcase/KitPanels.h"

#include "content/scenes/ScreenKit.h"
#include "content/theme/ThemeWidgets.h"

namespace content::kitpanels {

engine::Color Colour(Paint paint, float alpha) {
    engine::Color c = Palette::Color(paint);
    // Replaces the palette's own alpha on a local copy; the palette entry is unchanged.
    c.a = alpha;
    return c;
}

engine::Text* Dark(engine::Text* text) {
    text->outline = false;
    text->color = Colour(Paint::Cocoa);
    return text;
}

engine::Image* Section(engine::Transform* parent, const std::string& name, float top, float height,
                       const std::string& title) {
    engine::Image* panel =
        screen::Panel(name, parent, {0.5f, 1}, {0, top}, {1000, height}, Colour(Paint::Cream, 0.96f));
    // The panel takes no pointer hits, so it does not block what lies behind it.
    panel->raycastTarget = false;
    engine::Text* heading =
        theme::Words(name + "Title", &panel->transform(), {0.5f, 1}, {0, -30}, {900, 70}, title, 50);
    heading->outline = false;
    heading->color = Colour(Paint::VioletDark);
    return panel;
}

}  // namespace content::kitpanels
