/*
 * Local position, rotation and scale are the stored pose; the world pose is derived from them on
 * demand by walking up the parents, with the matrix cached per transform. Setting a world pose
 * converts it to local values first, so each pose change ends in MarkDirty. Child lists here hold
 * only links and sibling order, while reparenting goes through the owning game object.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Shared by all transforms, so stamps from different levels of a hierarchy can be compared. Fresh
// transforms hold stamp 1, hence a first change always gives a larger one.
uint64_t nextStamp = 2;
}

// An empty path returns this transform. Among children of the same name the first wins and there
// is no backtracking: for "arm/hand", if the first "arm" has no "hand", the result is null even
// when a second "arm" has one.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* found = nullptr;
        for (Transform* child : current->children_) {
            if (child->owner_.name() == part) {
                found = child;
                break;
            }
        }
        if (!found) return nullptr;
        current = found;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    owner_.SetParentInternal(newParent, worldPositionStays);
}

// Cuts only the links. Ownership is moved by World::TakeOwnership, and the pose is marked dirty
// when GiveOwnership attaches the object again.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_.RootSiblingIndex();
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        owner_.SetRootSiblingIndex(index);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal: among three siblings, index 5 becomes 2, which is the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    owner_.OnSiblingOrderChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::MarkDirty() {
    if (listener_) listener_->OnTransformChanged(*this);
    // A subtree that is already dirty has dirty descendants too.
    if (dirty_) {
        // A fresh stamp is needed even when already dirty, or a reader comparing changeStamp would
        // miss this change.
        stamp_ = nextStamp++;
        return;
    }
    dirty_ = true;
    stamp_ = nextStamp++;
    for (Transform* child : children_) child->MarkDirty();
}

uint64_t Transform::changeStamp() const {
    // Walking up is cheap and keeps stamps right even when a parent moved after our last read.
    uint64_t stamp = stamp_;
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->stamp_);
    return stamp;
}

void Transform::SetLocalPosition(const Vec3& value) {
    localPosition_ = value;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& value) {
    // Keeps rounding errors from piling up over repeated Rotate calls.
    localRotation_ = glm::normalize(value);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& value) {
    localScale_ = value;
    MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        // The recursion also refreshes every dirty ancestor, so a clean transform never sits below
        // a dirty one. MarkDirty's early return depends on this.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    return Vec3(localToWorldMatrix()[3]);
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
    return s;
}

void Transform::SetPosition(const Vec3& world) {
    SetLocalPosition(parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(world, 1)) : world);
}

void Transform::SetRotation(const Quat& world) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vec3& world, const Quat& rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    const Vec3 direction = worldTarget - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, up));
}

}  // namespace engine
