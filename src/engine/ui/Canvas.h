#pragma once
// The root of a tree of UI elements and what draws it. An overlay canvas covers the screen:
// its rectangle is the screen divided by the scale factor (from a CanvasScaler on its
// object), so element positions are screen pixels while sizes are in reference units. A
// world-space canvas is placed by its Transform and drawn with the scene.
//
// Each frame the canvas system lays out every canvas (after destruction) and, while
// Graphics::IsDrawing(), has each build one CanvasBatch: its graphics in hierarchy order,
// merged into as few draws as the picture allows. A nested canvas draws with its parent
// unless it sets `overrideSorting`, which gives it its own batch and sorting order.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawLists.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

enum class RenderMode : uint8_t { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher draws later and takes taps first.
    int sortingOrder = 0;
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100;
    // A world-space canvas may draw into a render texture instead of the scene.
    TexturePtr targetTexture;
    // The camera that sees a world-space canvas; the main camera when empty.
    Ref<Camera> worldCamera;

    // Screen pixels per canvas unit. Overlay canvases take it from their CanvasScaler at
    // each layout; world-space ones keep what was set (glyphs rasterise at this density).
    float scaleFactor() const;
    void SetScaleFactor(float value) { scaleFactor_ = value; }

    RectTransform& rectTransform();
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // A root, or a nested canvas with overrideSorting: it builds a batch of its own.
    bool drawsOwnBatch() const;
    // The camera for screen conversions: null for overlay canvases.
    const Camera* eventCamera() const;

    // The screen overlay canvases cover: the Input service's size, else the camera's.
    static Vec2 ScreenSize();
    // Lays out every active canvas: overlay roots take the screen, then anchors, layout
    // groups and size fitters.
    static void ForceUpdateCanvases();
    void UpdateLayout();

    // This canvas's graphics that are active and enabled, in the order they draw.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // This frame's batch; the layout should be current.
    CanvasBatch BuildBatch();
    // From world space into batch space (canvas pixels, origin bottom-left).
    Mat4 BatchFromWorld() const;

    void Awake() override;

  private:
    float scaleFactor_ = 1;
    mutable Ref<RectTransform> rect_;
};

}  // namespace engine
