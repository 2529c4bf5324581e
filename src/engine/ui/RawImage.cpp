/*
 * Draws a texture as one quad over the element's rectangle; the layout sizes and SetNativeSize
 * count only the pixels `uvRect` covers.
 */
#include "engine/ui/RawImage.h"

namespace engine {

const TexturePtr& RawImage::mainTexture() const {
    return texture ? texture : Graphic::mainTexture();
}

void RawImage::PopulateMesh(UiMesh& mesh, const MeshContext&) {
    const Rect rect = rectTransform().rect();
    if (rect.empty()) return;
    mesh.AddQuad(rect.min(), rect.max(), uvRect.min(), uvRect.max(), ToColor32(color));
}

void RawImage::SetNativeSize() {
    RectTransform& rt = rectTransform();
    // With the anchors joined the parent adds nothing, so the size delta is the whole size.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({preferredWidth(), preferredHeight()});
}

float RawImage::preferredWidth() const {
    return texture ? texture->width() * uvRect.width : 0;
}
float RawImage::preferredHeight() const {
    return texture ? texture->height() * uvRect.height : 0;
}

}  // namespace engine
