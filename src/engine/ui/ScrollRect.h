#pragma once
// A scroll view: the player drags `content` inside `viewport` (horizontally, vertically or
// both). Past the edges the content stretches elastically and springs back, or is
// clamped; let go, it glides on and slows down (inertia). Its motion counts real time, so
// lists scroll while the game is paused. The content's parent should be the viewport.
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    // Called with the normalized position whenever the content moves.
    UiEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }  // canvas units per second
    void SetVelocity(Vec2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vec2(0); }
    bool isDragging() const { return dragging_; }

    // 0 at the left and bottom, 1 at the right and top; 0 when the content fits.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }

    // The content's rectangle and the viewport's, in the viewport's local space.
    Rect ContentBounds();
    Rect ViewBounds();

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    RectTransform& View();
    // How far the content must move to sit inside the view, were it moved by `delta`.
    Vec2 CalculateOffset(Vec2 delta);
    void SetContentPosition(Vec2 position);
    void SetNormalizedOnAxis(int axis, float value);
    bool LocalCursor(const PointerEventData& data, Vec2& local);

    Vec2 velocity_{0};
    bool dragging_ = false;
    int dragPointer_ = -1;
    Vec2 pointerStart_{0};
    Vec2 contentStart_{0};
    Vec2 previousPosition_{0};
    bool hasPrevious_ = false;
};

}  // namespace engine
