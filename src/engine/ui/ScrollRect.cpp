/*
 * Moves a content rectangle behind a view by drag, inertia and edge spring. OnBeginDrag records
 * where the finger and the content start, OnDrag places the content from those two, and LateUpdate
 * measures the speed during the drag, then coasts or springs back after it. CalculateOffset gives
 * the edge correction both rely on. Edges are compared in the view's local space, and the result
 * is written to the content's anchored position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// How far the content goes when dragged `overStretch` past an edge: less and less the
// further it is pulled, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    // A view without size would divide by zero below. For a view of 200, a pull of 100 shows as
    // about 43.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Also true when already at the target, so the spring ends exactly there with no speed left.
    if ((target - current > 0) == (result > target)) {  // never overshoot
        result = target;
        speed = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

}  // namespace

// Falls back to this object's own rectangle when no viewport is set.
RectTransform& ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(gameObject());
}

Rect ScrollRect::ViewBounds() {
    return View().rect();
}

Rect ScrollRect::ContentBounds() {
    RectTransform* c = content.Get();
    if (!c) return {};
    // Content corners go through world space into the view's, so the content's scale and rotation
    // count in the box.
    const Mat4 toView = View().transform().worldToLocalMatrix();
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : c->GetWorldCorners()) {
        const Vec2 p(toView * Vec4(corner, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

// The shift that brings the content back to the view's edges once it has moved by `delta`; zero
// when it already covers the view. With a view from 0 to 100 and content from -20 to 80, the x
// offset is 20. Locked axes stay zero.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
    Vec2 offset(0);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const Vec2 lo = bounds.min() + delta, hi = bounds.max() + delta;
    if (horizontal) {
        if (lo.x > view.x)
            offset.x = view.x - lo.x;  // content smaller than the view sits at its left
        else if (hi.x < view.max().x)
            offset.x = view.max().x - hi.x;
    }
    if (vertical) {
        if (hi.y < view.max().y)
            offset.y = view.max().y - hi.y;  // and at its top
        else if (lo.y > view.y)
            offset.y = view.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Skips equal positions, since setting one lays out everything below the content again.
    if (position != current) c->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vec2& local) {
    // Measured in the view, which stays still while the content moves; in the content's own space
    // each move would shift the reading.
    return View().ScreenPointToLocal(data.position, data.pressEventCamera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A touch stops content that is still coasting, even if no drag follows.
    velocity_ = Vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // The first finger keeps the drag; others are ignored until it ends.
    if (!isActiveAndEnabled() || !content || dragging_) return;
    if (!LocalCursor(data, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
    dragPointer_ = data.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.pointerId != dragPointer_ || !content) return;
    Vec2 cursor;
    if (!LocalCursor(data, cursor)) return;
    // Worked out from the start of the drag and not step by step, so errors don't build up and the
    // content stays under the finger.
    Vec2 position = contentStart_ + (cursor - pointerStart_);
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // Puts the content at the edge first; the elastic case then gives back a damped part of the
    // overshoot. The offset points inward, so subtracting moves outward.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vec2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // Another finger's release must not end this drag.
    if (data.pointerId == dragPointer_) {
        dragging_ = false;
        dragPointer_ = -1;
    }
}

// Drops the drag and the speed, so nothing carries on when the component is enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    dragPointer_ = -1;
    velocity_ = Vec2(0);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vec2 offset = CalculateOffset(Vec2(0));
    if (!dragging_ && dt > 0 && (offset != Vec2(0) || velocity_ != Vec2(0))) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // The target is the current position plus the correction, which is the edge
                // itself.
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                // Speeds under one unit per second become zero, so the motion comes to an end.
                if (std::abs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // 0.25 leaves a quarter after a second and half after half a second.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // Inertia may have carried the content past an edge in this step, so the new position is
        // corrected before it is written.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    const Vec2 now = c->anchoredPosition();
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        const Vec2 measured = (now - previousPosition_) / dt;
        // Blends toward the measured speed to smooth out jumps between frames: a 0.02 s frame
        // takes over a fifth of the difference.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10);
    }
    // The first pass only records the position and reports nothing. `now` was read before the
    // listeners run, so a move they make is reported on the next pass.
    if (!hasPrevious_ || now != previousPosition_) {
        if (hasPrevious_) onValueChanged.Invoke(normalizedPosition());
        previousPosition_ = now;
        hasPrevious_ = true;
    }
}

Vec2 ScrollRect::normalizedPosition() {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vec2 result(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - view.size()[axis];
        if (hidden <= 0) {
            // Nothing is hidden, so there is no range to divide by; the answer is just 0 or 1.
            result[axis] = view.min()[axis] > bounds.min()[axis] + 0.001f ? 1.0f : 0.0f;
            continue;
        }
        // 0 lines up the left or bottom edges, 1 the right or top. A view from 0 to 100 over
        // content 300 wide starting at -50 gives 50 / 200 = 0.25.
        result[axis] = (view.min()[axis] - bounds.min()[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedOnAxis(0, value.x);
    SetNormalizedOnAxis(1, value.y);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50
    // below the view's.
    const float wantedMin = view.min()[axis] - value * hidden;
    Vec2 position = c->anchoredPosition();
    position[axis] += wantedMin - bounds.min()[axis];
    // Changes too small to see are skipped, which keeps the speed; a real jump stops the coasting
    // on this axis. It writes directly, so an axis locked for dragging can still be set.
    if (std::abs(position[axis] - c->anchoredPosition()[axis]) > 0.001f) {
        c->SetAnchoredPosition(position);
        velocity_[axis] = 0;
    }
}

}  // namespace engine
