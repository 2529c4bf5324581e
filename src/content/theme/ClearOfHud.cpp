/*
 * Fades world labels by what the HUD covers. Enabled HudCovers keep a shared count; while it is
 * above zero, each ClearOfHud projects its corners to the screen every frame, tests their bounds
 * with UnderHud and moves its CanvasGroup's alpha towards 0 or 1.
 */
#include "content/theme/ClearOfHud.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

// HUD covers active now; a new world starts with none.
int& CoversShowing() {
    // Both statics are set up on the first call, so the reset hook is registered just once however
    // often the count is read.
    static int count = 0;
    static const bool hooked = [] {
        engine::World::AddResetHook([] { count = 0; });
        return true;
    }();
    (void)hooked;
    return count;
}

}  // namespace

void HudCover::OnEnable() {
    ++CoversShowing();
}

void HudCover::OnDisable() {
    // Held at zero, so a cover disabled after a reset cannot leave a negative count that would
    // cancel out the next cover enabled.
    CoversShowing() = std::max(0, CoversShowing() - 1);
}

bool HudCover::Showing() {
    return CoversShowing() > 0;
}

// On a 1080 x 2400 screen the scale is min(1, 1.25) = 1, so the strip starts above y 2150, and the
// middle part above y 1930 between x 300 and 780.
bool ClearOfHud::UnderHud(float left, float right, float top, engine::Vec2 screen) {
    // The HUD fits its reference layout whole: it scales with the narrower fit.
    const float scale = std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
    if (top > screen.y - kCountersDepth * scale) return true;
    const float middle = screen.x * 0.5f, half = kMiddleWidth * 0.5f * scale;
    return top > screen.y - kMiddleDepth * scale && right > middle - half && left < middle + half;
}

void ClearOfHud::Awake() {
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
    rect_ = gameObject().GetComponent<engine::RectTransform>();
}

void ClearOfHud::LateUpdate() {
    engine::CanvasGroup* group = group_.Get();
    engine::RectTransform* rect = rect_.Get();
    if (!group || !rect) return;
    bool under = false;
    // With no cover or no camera, under stays false and a faded label comes back.
    const engine::Camera* camera = HudCover::Showing() ? engine::Camera::main() : nullptr;
    if (camera) {
        float left = 1e9f, right = -1e9f, top = -1e9f;
        bool inFront = false;
        for (const engine::Vec3& corner : rect->GetWorldCorners()) {
            const engine::Vec3 point = camera->WorldToScreenPoint(corner);
            // A corner behind the camera has no meaningful screen position and would spoil the
            // bounds.
            if (point.z <= 0) continue;
            inFront = true;
            left = std::min(left, point.x);
            right = std::max(right, point.x);
            top = std::max(top, point.y);
        }
        under = inFront && UnderHud(left, right, top, engine::Camera::ScreenSize());
    }
    const float wanted = under ? 0.0f : 1.0f;
    // Unscaled time keeps the fade running at the same pace when game time is slowed or stopped. A
    // frame of 0.015 s moves alpha by 0.1.
    const float step = engine::Time::unscaledDeltaTime() / kFadeSeconds;
    group->alpha =
        wanted > group->alpha ? std::min(wanted, group->alpha + step) : std::max(wanted, group->alpha - step);
}

}  // namespace content
