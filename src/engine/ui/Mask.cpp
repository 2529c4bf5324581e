/*
 * Finds the graphic that shapes the mask, then tests a point against its rectangle and, for an
 * Image, against the alpha there.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

Graphic* Mask::maskGraphic() const {
    if (!isActiveAndEnabled()) return nullptr;
    Graphic* graphic = gameObject().GetComponent<Graphic>();
    return graphic && graphic->enabled() ? graphic : nullptr;
}

bool Mask::Contains(Vec2 localPoint) const {
    const Graphic* graphic = maskGraphic();
    // Without a shape nothing is limited, so every point passes.
    if (!graphic) return true;
    if (!graphic->rectTransform().rect().Contains(localPoint)) return false;
    if (const auto* image = dynamic_cast<const Image*>(graphic))
        return image->AlphaAt(localPoint) >= alphaCutoff;
    return true;
}

}  // namespace engine
