/*
 * Both press callbacks go through one helper that finds the image, assigns the sprite and resizes
 * on request; without an image they do nothing.
 */
#include "core/ui/EffectSprite.h"

#include "engine/scene/GameObject.h"

namespace UI::Effect {

engine::Image* EffectSprite::Image() {
    if (!_image) _image = gameObject().GetComponent<engine::Image>();
    return _image.Get();
}

void EffectSprite::Show(const std::any&) {
    ShowSprite(_showImage);
}

void EffectSprite::Hide(const std::any&) {
    ShowSprite(_hideImage);
}

void EffectSprite::ShowSprite(const engine::SpritePtr& sprite) {
    engine::Image* image = Image();
    if (!image) return;
    image->sprite = sprite;
    // Comes after the assignment, since the native size is that of the sprite now set.
    if (isNativeSize) image->SetNativeSize();
}

}  // namespace UI::Effect
