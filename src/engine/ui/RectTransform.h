#pragma once
// The rectangle of a UI element: where it sits in its parent's rectangle (anchors, pivot,
// anchored position, size delta) and how big it is. It lays out the object's Transform:
// the local position is the pivot's place in the parent's rectangle, whose own origin is
// the parent's pivot, so on an overlay canvas an element's world position is in screen
// pixels.
//
// The Transform stays the truth for the position: a move made through it (a tween, a
// SetParent that keeps the world pose) is taken into the anchored position at the next
// layout. An element that comes from outside the UI (a blueprint built detached and then
// attached) keeps its anchored position instead. A new RectTransform places its object at
// its anchors, whatever the Transform held before.
#include <array>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

class RectTransform : public Component {
  public:
    enum class Axis : uint8_t { Horizontal, Vertical };
    enum class Edge : uint8_t { Left, Right, Top, Bottom };

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    // Lower-left and upper-right corners relative to the anchors' corners.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1) - pivot_); }

    // Each setter keeps the other values (as stored), so changing the anchors moves the
    // element; children follow at once.
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();
    // Anchors and pivot at one point of the parent (0..1 on each axis), at that position.
    void Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size);
    // Size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent and sets the inset from it and the size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    // The world corners' bounding box on x and y; screen pixels for an overlay element.
    Rect WorldRect() const;
    // Where the ray meets the element's plane, in local space; false when it runs parallel
    // to the plane or the plane is behind it.
    bool RayToLocal(const Ray& ray, Vec2& local) const;
    // A screen point in local space: straight down the z axis for overlay canvases, or
    // along `camera`'s ray for world-space ones.
    bool ScreenPointToLocal(Vec2 screen, const Camera* camera, Vec2& local) const;

    RectTransform* parentRect() const;

    // Lays out this element against its parent's rectangle, then its whole subtree.
    void ApplyLayout();

    void Awake() override;

  private:
    Vec2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRectOrZero() const;
    // Takes a move made through the Transform into the anchored position.
    void Sync();
    void Write();
    void ApplyChildren();
    void Changed();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_{0};
    // What the last layout wrote and against what, to tell outside moves apart.
    Vec2 writtenLocal_{0};
    Vec2 lastReference_{0};
    const Transform* lastParent_ = nullptr;
    bool lastParentWasRect_ = false;
    bool placed_ = false;
};

// A new object with a RectTransform under `parent`.
GameObject* CreateUiObject(std::string name, Transform* parent);

}  // namespace engine
