#pragma once
// Position, rotation and scale of a game object and its place in the hierarchy.
// Local values are relative to the parent; world values are computed lazily and cached.
// Every game object has exactly one, as a member (see GameObject::transform()).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class GameObject;
class Transform;

// Told when the object of a watched transform may need mirroring again: its world pose
// changed (also through a parent) or its layer did. A parent passes its changes down only
// to children whose pose was read since their last change, so a listener hears of every
// change only if it reads the world pose (position() or localToWorldMatrix()) when told.
class TransformListener {
  public:
    virtual void OnTransformChanged(Transform& transform) = 0;

  protected:
    ~TransformListener() = default;
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    // Child found by a slash-separated path of names, or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Re-parents keeping the world pose (default) or the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalPosition(const Vec3& value);
    void SetLocalRotation(const Quat& value);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    void SetLocalScale(const Vec3& value);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    void SetPositionAndRotation(const Vec3& world, const Quat& rotation);

    Vec3 forward() const { return rotation() * kVec3Forward; }
    Vec3 right() const { return rotation() * kVec3Right; }
    Vec3 up() const { return rotation() * kVec3Up; }
    void LookAt(const Vec3& worldTarget, const Vec3& up = kVec3Up);
    void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const Vec3& localEulerDegrees) {
        SetLocalRotation(localRotation_ * QuatFromEuler(localEulerDegrees));
    }

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(const Vec3& world) const {
        return Vec3(worldToLocalMatrix() * Vec4(world, 1));
    }
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

    // Grows whenever the world pose of this transform changes (also through a parent).
    // Services that mirror transforms (physics, drawing) compare it to skip unchanged ones.
    uint64_t changeStamp() const;
    // The one service that mirrors this transform and wants to be told of its changes, or null.
    TransformListener* listener() const { return listener_; }
    void SetListener(TransformListener* listener) { listener_ = listener; }

  private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void DetachFromParent();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool dirty_ = true;
    mutable uint64_t stamp_ = 1;
    TransformListener* listener_ = nullptr;
};

}  // namespace engine
