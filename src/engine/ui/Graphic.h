#pragma once
// The base of everything a canvas draws (images, raw images, texts): a colour, a material,
// whether it catches raycasts, and the mesh it fills in the local space of its
// RectTransform when the canvas builds its batch.
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;

// What a graphic may need to know while it fills its mesh.
struct MeshContext {
    // Screen pixels per canvas unit, so text can rasterise glyphs at the size they show.
    float pixelScale = 1;
    // The canvas's sprite pixels per canvas unit at a sprite's own pixels per unit of 1.
    float referencePixelsPerUnit = 100;
};

class Graphic : public Component {
  public:
    Color color;
    // Raycasts find this graphic (and through it the handlers above it); an invisible
    // graphic still catches them, which is how full-screen blockers work.
    bool raycastTarget = true;
    // For material float effects; the renderer reads it per draw.
    MaterialPtr material;
    bool additive = false;

    RectTransform& rectTransform();
    const RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object, or null.
    Canvas* canvas() const;

    // The texture drawn, or null for white.
    virtual const TexturePtr& mainTexture() const;
    // Fills `mesh` in local space; vertex colours carry `color` (the canvas applies the
    // tint and group alpha afterwards).
    virtual void PopulateMesh(UiMesh& mesh, const MeshContext& context) = 0;
    // Called for a raycast that lies inside the rectangle; images refine it by alpha.
    virtual bool IsRaycastLocationValid(Vec2 localPoint) const { return true; }

    // A multiplier set by selectable transitions, kept apart from `color` so that game
    // code can colour a button's image while the button tints it.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

  private:
    Color tint_;
    mutable Ref<RectTransform> rect_;
};

}  // namespace engine
