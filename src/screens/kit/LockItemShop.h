#pragma once
// A locked item of the kit's shop: the name, picture and unlock level that the template
// and its filler set. It has no behaviour of its own.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Base::UI::Shop {

class LockItemShop : public engine::Component {
  public:
    engine::Ref<engine::Text> soliderNameText;
    engine::Ref<engine::Image> soliderImage;
    engine::Ref<engine::Text> levelUnlockText;
};

}  // namespace Base::UI::Shop
