#pragma once
// A sprite drawn into its rectangle: stretched (Simple, optionally keeping the sprite's
// aspect), nine-sliced by the sprite's border (Sliced: corners keep their size, edges and
// centre stretch), repeated (Tiled), or partly filled along an axis or around its centre
// (Filled, for bars and rings). Without a sprite it draws plain colour.
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutProperties.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type : uint8_t { Simple, Sliced, Tiled, Filled };
    enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
    // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0
    // bottom, 1 right, 2 top, 3 left.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;
    static constexpr int kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // 0..1
    bool fillClockwise = true;
    int fillOrigin = 0;
    // Scales the sprite's pixels per unit: 2 draws sliced borders and tiles at half size.
    float pixelsPerUnitMultiplier = 1;
    // Raycasts through texels less opaque than this miss; 0 tests the rectangle only.
    float alphaHitTestMinimumThreshold = 0;

    const TexturePtr& mainTexture() const override;
    void PopulateMesh(UiMesh& mesh, const MeshContext& context) override;
    bool IsRaycastLocationValid(Vec2 localPoint) const override;

    // The sprite's opacity (0..1) at a point of the rectangle as drawn; 1 without a sprite,
    // 0 outside the drawn part.
    float AlphaAt(Vec2 localPoint) const;
    // Sizes the rectangle to the sprite's pixels at the canvas's reference density.
    void SetNativeSize();
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

    float minWidth() const override;
    float preferredWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;

  private:
    Rect DrawRect(const Rect& rect) const;
    Vec4 SpriteUv() const;
    Vec2 NativeSize(float ppu) const;
    Vec4 BorderUnits(float ppu, const Rect& rect) const;
    float PixelsPerUnitFor(float referencePixelsPerUnit) const;
    void Simple(UiMesh& mesh, const Rect& rect, Color32 color) const;
    void Sliced(UiMesh& mesh, const Rect& rect, Color32 color, float ppu) const;
    void Tiled(UiMesh& mesh, const Rect& rect, Color32 color, float ppu) const;
    void Filled(UiMesh& mesh, const Rect& rect, Color32 color) const;
};

}  // namespace engine
