/*
 * Builds the basic pieces of a scene's screens as object trees: a root canvas, and the widgets
 * placed under a parent transform. Panel and Label each create one UI object, place its rectangle,
 * then add and return the component that draws it, so a caller can go on changing the result.
 * Button is put together from those two, while Icon passes straight through to the theme. Nothing
 * is kept here between calls.
 */
#include "content/scenes/ScreenKit.h"

#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/effects/AutoScalerCanvas.h"

namespace content::screen {

// The null parent is what puts the object at the root of the scene. The object is made by the
// current World, so there has to be one before this is called.
engine::GameObject* Canvas(const std::string& name, engine::Scene& scene, int sortingOrder) {
    engine::GameObject* object = engine::World::Current()->CreateGameObject(name, nullptr, &scene);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    object->AddComponent<engine::CanvasScaler>();
    // The reference layout fits whole: a screen squatter than it matches its height.
    object->AddComponent<AutoScalerCanvas>();
    return object;
}

engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    engine::GameObject* object = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*object).Place(anchor, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = ThemeSprites::Panel();
    // Sliced keeps the sprite's border at its own size, so the corners do not stretch with the
    // panel.
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text, int fontSize,
                    engine::Color color, bool outline) {
    engine::GameObject* object = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*object).Place(anchor, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    label->outline = outline;
    label->outlineColor = engine::Color::Hex(0x4A3A6B);
    return label;
}

engine::Image* Button(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Vec2 size, engine::Color color, const std::string& text,
                      std::function<void()> onClick) {
    engine::Image* face = Panel(name, parent, anchor, position, size, color);
    // The label is a child of the face and moves with it. Its font is 42% of the button's height,
    // cut to a whole number: a height of 130 gives 54.
    Label(name + "Text", &face->transform(), {0.5f, 0.5f}, {0, 6}, size - engine::Vec2(20, 20), text,
          static_cast<int>(size.y * 0.42f));
    face->gameObject().AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick),
                                                                           &face->gameObject());
    return face;
}

engine::Image* Icon(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                    engine::Vec2 position, float size, const std::string& icon) {
    return theme::Icon(name, parent, anchor, position, size, icon);
}

}  // namespace content::screen
