#pragma once
// Implemented by whatever draws a slot of a SkeletonPlayer2D (a UI image, a sprite): a
// component on the slot's object that hears which sprite and tint to show, once at first
// and then whenever either changes.
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class ISkeletonSlotView {
  public:
    virtual ~ISkeletonSlotView() = default;
    // A null sprite hides the slot.
    virtual void ShowAttachment(const SpritePtr& sprite, const Color& color) = 0;
};

}  // namespace engine
