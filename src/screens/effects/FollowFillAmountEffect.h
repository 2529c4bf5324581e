#pragma once
// A marker that rides on the moving edge of a horizontally filled bar: after every frame
// its local x is the fill edge of `image`, measured from the bar's centre.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

class FollowFillAmountEffect : public engine::Component {
  public:
    engine::Ref<engine::Image> image;
    float targetWidth = 0;
    float offset = 0;

    static float EdgeX(float width, float fillAmount) { return width / 2 - (width - width * fillAmount); }

    void Start() override;
    void LateUpdate() override;
};
