/*
 * Finds the object's RectTransform on first use and keeps it in rect_ for both overloads, while
 * the canvas is searched for again on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& Graphic::rectTransform() {
    if (!rect_) rect_ = &RectTransform::Of(gameObject());
    return *rect_;
}

const RectTransform& Graphic::rectTransform() const {
    return const_cast<Graphic*>(this)->rectTransform();
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

const TexturePtr& Graphic::mainTexture() const {
    static const TexturePtr kWhite;
    return kWhite;
}

}  // namespace engine
