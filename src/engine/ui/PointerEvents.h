#pragma once
// What the event system tells UI components about a finger, and the interfaces through
// which they hear it. A component implements the interfaces it needs; the event system
// calls the first object up the hierarchy from the touched graphic that has one (all of
// that object's implementing components, in component order).
#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class Graphic;
class Canvas;

struct RaycastResult {
    Ref<GameObject> gameObject;  // the object of the graphic hit
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Vec2 screenPosition{0};
    explicit operator bool() const { return static_cast<bool>(gameObject); }
};

// One finger, from press to release. Positions and deltas are screen pixels, origin at
// the bottom left; divide a delta by the canvas's scale factor for canvas units.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};  // since the last event of this finger
    Vec2 pressPosition{0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     // took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object under the finger at the press
    Ref<GameObject> pointerDrag;      // the drag handler above the pressed object
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler may clear this when the press starts, to be dragged at once (the stick).
    bool useDragThreshold = true;
    const Camera* pressEventCamera = nullptr;  // null on overlay canvases
    double pressTime = 0;                      // real seconds
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A release over the same object that took the press, with no drag in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Right after the press, before the finger moves, to the object that would be dragged.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
// Once the finger has moved past the drag threshold; the press then gets no click.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Focus, for input fields: one selected object at a time.
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
