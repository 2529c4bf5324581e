/*
 * Measures the bar once at start, then moves the marker to the fill edge in every late update.
 */
#include "screens/effects/FollowFillAmountEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void FollowFillAmountEffect::Start() {
    if (!image) return;
    targetWidth = engine::RectTransform::Of(image->gameObject()).rect().width;
    offset = targetWidth / 2;
    engine::Vec3 local = transform().localPosition();
    local.x = offset;
    transform().SetLocalPosition(local);
}

void FollowFillAmountEffect::LateUpdate() {
    if (!image) return;
    engine::Vec3 local = transform().localPosition();
    // Width 200 at fill 0.25 gives 100 - (200 - 50) = -50; an empty bar gives -100, a full one
    // 100.
    local.x = EdgeX(targetWidth, image->fillAmount);
    transform().SetLocalPosition(local);
}
