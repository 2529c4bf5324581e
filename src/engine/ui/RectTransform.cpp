/*
 * Turns anchors, pivot, size delta and anchored position into the Transform's local position, and
 * reads moves made on the Transform back. Setters that build on stored state call Sync first,
 * change their fields, then call Changed, which writes this element and lays out those below it.
 * Write also records the local position, reference point and parent it used; anchoredPosition
 * compares against that record to tell an outside move or a new parent from its own write.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return *object.AddComponent<RectTransform>();
}

GameObject* CreateUiObject(std::string name, Transform* parent) {
    GameObject* object = World::Current()->CreateGameObject(std::move(name), parent);
    RectTransform::Of(*object);
    return object;
}

// Before the first Write, Sync does nothing, so the stored anchored position wins over the
// Transform's x and y.
void RectTransform::Awake() {
    Sync();
    Write();
}

// Looks at the immediate parent only: a plain object in between gives null, and the element is
// then laid out against a zero rectangle.
RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectOrZero() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

// The pivot picks the point between the anchors: with a parent from -100 to 100, anchors 0 and 1
// and pivot 0.25, the reference is -50.
Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * anchor;
}

// Size is the anchors' share of the parent plus the delta: 200 wide, anchors 0.25 to 0.75 and
// delta 20 give 120, and pivot 0.5 puts x at -60.
Rect RectTransform::rect() const {
    const Vec2 size = ParentRectOrZero().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 local = Vec2(transform().localPosition());
    if (!placed_) return anchoredPosition_;
    if (transform().parent() != lastParent_) {
        // Coming from a parent without a rectangle, the local position says nothing about anchors,
        // so the stored value stays.
        if (!lastParentWasRect_) return anchoredPosition_;
        return local - AnchorReference(ParentRectOrZero());
    }
    // Uses the reference of the last write, so a parent resized since then does not count as a
    // move. Written at 50 against 40, then moved to 65, the position becomes 25.
    if (local != writtenLocal_) return local - lastReference_;
    return anchoredPosition_;
}

void RectTransform::Sync() {
    if (!placed_) return;
    anchoredPosition_ = anchoredPosition();
}

void RectTransform::Write() {
    const Transform* parent = transform().parent();
    const RectTransform* parentRt = parentRect();
    const Vec2 reference = AnchorReference(parentRt ? parentRt->rect() : Rect{});
    const Vec2 local = reference + anchoredPosition_;
    const Vec3 current = transform().localPosition();
    // Keeps z, which the layout does not own, and leaves the Transform alone when x and y already
    // match.
    if (current.x != local.x || current.y != local.y) transform().SetLocalPosition({local, current.z});
    writtenLocal_ = local;
    lastReference_ = reference;
    lastParent_ = parent;
    lastParentWasRect_ = parentRt != nullptr;
    placed_ = true;
}

// Plain objects between UI elements are walked through.
static void ApplyBelow(const Transform& parent) {
    for (Transform* child : parent.children()) {
        // The walk stops at each element, because its ApplyLayout goes on through its own subtree.
        // Parents are written before children, whose rectangles depend on them.
        if (auto* rt = child->gameObject().GetComponent<RectTransform>())
            rt->ApplyLayout();
        else
            ApplyBelow(*child);
    }
}

void RectTransform::ApplyChildren() {
    ApplyBelow(transform());
}

void RectTransform::ApplyLayout() {
    Sync();
    Write();
    ApplyChildren();
}

// No Sync here: after an outside move it would replace the position a setter has just stored.
void RectTransform::Changed() {
    Write();
    ApplyChildren();
}

void RectTransform::SetAnchorMin(Vec2 value) {
    Sync();
    anchorMin_ = value;
    Changed();
}
void RectTransform::SetAnchorMax(Vec2 value) {
    Sync();
    anchorMax_ = value;
    Changed();
}
// Sets both anchors before a single layout pass; two separate calls would lay out the subtree
// twice.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}
void RectTransform::SetPivot(Vec2 value) {
    Sync();
    pivot_ = value;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vec2 value) {
    Sync();
    anchoredPosition_ = value;
    Changed();
}
void RectTransform::SetSizeDelta(Vec2 value) {
    Sync();
    sizeDelta_ = value;
    Changed();
}

// Moves the lower-left corner and holds the upper-right. With position 0, size 100 and pivot 0.5,
// going from -50 to -30 gives size 80 and position 10, so the other corner stays at 50.
void RectTransform::SetOffsetMin(Vec2 value) {
    Sync();
    const Vec2 offset = value - (anchoredPosition_ - sizeDelta_ * pivot_);
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vec2(1) - pivot_);
    Changed();
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Sync();
    // The mirror case: the size grows by the offset, and the position by the pivot's share of it,
    // which holds the lower-left corner.
    const Vec2 offset = value - (anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_));
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Changed();
}

void RectTransform::Stretch() {
    Sync();
    anchorMin_ = Vec2(0);
    anchorMax_ = Vec2(1);
    sizeDelta_ = Vec2(0);
    anchoredPosition_ = Vec2(0);
    Changed();
}

// Needs no Sync, since the anchored position is replaced outright.
void RectTransform::Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = anchorAndPivot;
    anchoredPosition_ = position;
    sizeDelta_ = size;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const float parentSize = ParentRectOrZero().size()[i];
    // Takes off what the anchors already supply: 150 wanted in a parent of 200 with anchors 0 and
    // 1 stores -50.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[axis] = anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // The position is the pivot's, not the edge's: right edge, inset 10, size 40 and pivot 0.5
    // give -30. The other axis is untouched.
    anchoredPosition_[axis] = fromEnd ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    Changed();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Mat4& m = transform().localToWorldMatrix();
    auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::WorldRect() const {
    const auto corners = GetWorldCorners();
    Vec2 lo(corners[0]), hi(corners[0]);
    for (const Vec3& c : corners) {
        lo = glm::min(lo, Vec2(c));
        hi = glm::max(hi, Vec2(c));
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::RayToLocal(const Ray& ray, Vec2& local) const {
    const Mat4& m = transform().localToWorldMatrix();
    const Vec3 origin = Vec3(m[3]);
    // The first two matrix columns span the element's plane, so their cross product is its normal.
    const Vec3 normal = glm::normalize(glm::cross(Vec3(m[0]), Vec3(m[1])));
    if (!std::isfinite(normal.x)) return false;  // a zero scale flattens the plane
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-8f) return false;
    const float distance = glm::dot(origin - ray.origin, normal) / facing;
    if (distance < 0) return false;
    const Vec3 hit = ray.GetPoint(distance);
    local = Vec2(glm::inverse(m) * Vec4(hit, 1));
    return true;
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, const Camera* camera, Vec2& local) const {
    if (camera) return RayToLocal(camera->ScreenPointToRay(screen), local);
    // The ray starts at z -100000, so only elements beyond that depth are met.
    constexpr float kFarBehind = 1e5f;  // overlay elements are looked at straight down +z
    return RayToLocal(Ray{{screen, -kFarBehind}, {0, 0, 1}}, local);
}

}  // namespace engine
