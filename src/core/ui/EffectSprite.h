#pragma once
// Press feedback that swaps the sprite of an image: `_showImage` while the finger is
// down, `_hideImage` after, optionally resizing the image to the sprite's own size.
#include "core/ui/IEffect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace UI::Effect {

class EffectSprite : public engine::Component, public IEffect {
  public:
    // The image to change; the image on this object when unset.
    engine::Ref<engine::Image> _image;
    engine::SpritePtr _showImage;
    engine::SpritePtr _hideImage;
    bool isNativeSize = false;

    // `_image`, or the image on this object found on first use.
    engine::Image* Image();

    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;

  private:
    void ShowSprite(const engine::SpritePtr& sprite);
};

}  // namespace UI::Effect
