#pragma once
// A camera: where the scene is seen from and how. The renderer draws every enabled
// camera in order of `depth`; the virtual-camera brain moves the main one. All the maths
// here works without a renderer, so gameplay can project points in tests.
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  public:
    float fieldOfView = 40;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 300;
    bool orthographic = false;
    float orthographicSize = 10;  // half the view height, world units
    Color backgroundColor = Color::Hex(0x9ED8F0);
    bool clearColor = true;      // false: draws over what earlier cameras drew (depth only)
    uint32_t cullingMask = ~0u;  // layers drawn
    float depth = 0;             // lower draws first
    TexturePtr targetTexture;    // a render texture, or null for the screen

    // The first enabled camera tagged "MainCamera".
    static Camera* main();

    // Pixel size of what this camera draws to: the target texture or the screen.
    Vec2 pixelSize() const;
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    // Screen pixels (origin bottom left) and depth in world units along the view.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screenAndDepth) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

    // The size of the screen in pixels, set by whoever owns the window.
    static void SetScreenSize(Vec2 size);
    static Vec2 ScreenSize();
};

}  // namespace engine
