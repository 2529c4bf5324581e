#pragma once
// Any texture drawn into the rectangle, render textures included, showing the part of it
// given by `uvRect` (0..1 on both axes; a width above 1 repeats a repeating texture).
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Rect.h"

namespace engine {

class RawImage : public Graphic, public ILayoutElement {
  public:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};

    const TexturePtr& mainTexture() const override;
    void PopulateMesh(UiMesh& mesh, const MeshContext& context) override;
    // Sizes the rectangle to the texture's pixels that `uvRect` shows.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
};

}  // namespace engine
