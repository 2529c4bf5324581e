/*
 * Gives UI tests a live world and a few textures made without asset files. A test builds a canvas,
 * hangs elements under its object and sends finger input; input is only stored until Frame runs
 * the world, so a result is read after a frame. Layout is the exception: SetScreen and MakeCanvas
 * refresh it themselves, and rects can be read straight away. The sprite builders stand apart from
 * the fixture and hand back shared sprites that own their texture.
 */
#pragma once
// Shared by the UI tests: a world with input, canvases and events, an overlay canvas
// scaled from the 1080 x 1920 reference layout, elements placed by anchor, and sprites
// drawn in code.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testui {

using namespace engine;

class UiTest : public ::testing::Test {
  protected:
    UiTest() : input(world.AddService<Input>()), events(world.AddService<EventSystem>()) {
        world.AddService<CanvasSystem>();
    }

    void SetScreen(int width, int height) {
        input.SetScreenSize(width, height);
        Canvas::ForceUpdateCanvases();
    }

    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, float match = 0) {
        GameObject* object = world.CreateGameObject(name);
        auto* canvas = object->AddComponent<Canvas>();
        auto* scaler = object->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = match;
        canvas->sortingOrder = sortingOrder;
        // The scaler's match is set only after the component was added, so the layout is worked
        // out again here with the final values.
        canvas->UpdateLayout();
        return canvas;
    }

    // An element anchored (and pivoted) at `anchor` of its parent, at `position` from there.
    GameObject* Element(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
        GameObject* object = CreateUiObject(name, &parent->transform());
        RectTransform::Of(*object).Place(anchor, position, size);
        return object;
    }

    Image* Panel(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                 Color color = Color::Hex(0xFFFFFF)) {
        Image* image = Element(name, parent, anchor, position, size)->AddComponent<Image>();
        image->color = color;
        return image;
    }

    void Frame(double seconds = 1.0 / 60) { world.Frame(seconds); }

    // Press and release get a frame each, so the event system meets them as two separate changes.
    // A tap therefore moves the world on by two frames, 1/60 s each.
    void Tap(Vec2 at, int finger = 0) {
        input.FingerDown(finger, at);
        Frame();
        input.FingerUp(finger, at);
        Frame();
    }

    // Must stay the first member: members are built in declaration order, and both references
    // below are bound to services that this world creates.
    World world;
    Input& input;
    EventSystem& events;
};

// A rounded rectangle with a darker rim, for nine-slicing: `radius` px corners, border set
// to radius + rim.
inline SpritePtr RoundedPanelSprite(int size, int radius, int rim, Color32 fill, Color32 edge) {
    auto texture = std::make_shared<Texture>(size, size, "panel");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The pixel's centre is clamped to the inner square whose corners are the arcs'
            // centres, so d is the distance to the nearest arc centre and 0 in the middle. With
            // size 32 and radius 8, pixel (0, 0) has d = 10.6 and ends up transparent, while (0,
            // 16) has d = 7.5 and stays opaque. The size must be at least twice the radius, or
            // clamp gets its bounds reversed.
            const float cx = std::clamp(x + 0.5f, float(radius), float(size - radius));
            const float cy = std::clamp(y + 0.5f, float(radius), float(size - radius));
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float inside = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            // The rim must not be wider than the radius: the middle has d = 0, and a negative
            // radius - rim would paint all of it in the edge colour.
            const bool onRim = d > radius - rim || x < rim || y < rim || x >= size - rim || y >= size - rim;
            Color32 c = onRim ? edge : fill;
            c.a = static_cast<uint8_t>(c.a * inside);
            texture->SetPixel(x, y, c);
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, float(size), float(size)};
    // Keeps the whole arc and rim out of the stretched middle: radius 8 and rim 2 give 10 px a
    // side, which leaves 12 of 32 px to stretch.
    const float border = float(radius + rim);
    sprite->border = {border, border, border, border};
    return sprite;
}

// A filled disc, for masks and round icons.
inline SpritePtr DiscSprite(int size) {
    auto texture = std::make_shared<Texture>(size, size, "disc");
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The alpha fades over the last pixel inside the circle. At size 4, pixel (1, 0) lies
            // 1.58 from the centre, so its alpha is 0.42 x 255 = 106, and the corner at 2.12 gets
            // 0.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            texture->SetPixel(x, y,
                              {255, 255, 255, static_cast<uint8_t>(std::clamp(r - d, 0.0f, 1.0f) * 255)});
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, float(size), float(size)};
    return sprite;
}

}  // namespace testui
