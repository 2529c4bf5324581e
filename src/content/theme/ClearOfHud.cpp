#include "content/theme/ClearOfHud.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {
constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;
}  // namespace

bool ClearOfHud::UnderBand(float top, engine::Vec2 screen) {
    // The HUD fits its reference layout whole: it scales with the narrower fit.
    const float scale = std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
    return top > screen.y - kBandDepth * scale;
}

void ClearOfHud::Awake() {
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
    rect_ = gameObject().GetComponent<engine::RectTransform>();
}

void ClearOfHud::LateUpdate() {
    engine::CanvasGroup* group = group_.Get();
    engine::RectTransform* rect = rect_.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!group || !rect || !camera) return;
    const engine::Vec2 screen = engine::Camera::ScreenSize();
    float top = -1e9f;
    bool inFront = false;
    for (const engine::Vec3& corner : rect->GetWorldCorners()) {
        const engine::Vec3 point = camera->WorldToScreenPoint(corner);
        if (point.z <= 0) continue;
        inFront = true;
        top = std::max(top, point.y);
    }
    const float wanted = inFront && UnderBand(top, screen) ? 0.0f : 1.0f;
    const float step = engine::Time::unscaledDeltaTime() / kFadeSeconds;
    group->alpha =
        wanted > group->alpha ? std::min(wanted, group->alpha + step) : std::max(wanted, group->alpha - step);
}

}  // namespace content
