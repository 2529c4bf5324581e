#pragma once
// The on-screen stick. Its object is the touch area (give it a raycast target, which may
// be invisible); `background` is the ring and `handle` the knob inside it. Fixed: the ring
// stays where it is laid out. Floating: the ring appears under the finger that touches
// the area and hides on release. Dynamic: like floating, and the ring follows a finger
// that pulls past `moveThreshold`. The finger that pressed holds the stick until it lifts;
// other fingers are ignored by it and are free to tap buttons.
//
// While no finger holds it, the stick reads the keyboard (WASD and the arrows), so the
// desktop game and the playtest tool drive the same control.
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class VariableJoystick : public Component,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler,
                         public IInitializePotentialDragHandler {
  public:
    enum class JoystickType : uint8_t { Fixed, Floating, Dynamic };
    enum class AxisOptions : uint8_t { Both, Horizontal, Vertical };

    JoystickType joystickType = JoystickType::Fixed;
    AxisOptions axisOptions = AxisOptions::Both;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float handleRange = 1;    // how far the knob travels, in ring radii
    float deadZone = 0;       // inputs shorter than this (0..1) read as 0
    float moveThreshold = 1;  // Dynamic: the ring follows past this many radii
    bool useKeys = true;

    // Each axis in [-1, 1]; the vector is at most 1 long.
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    Vec2 Direction() const;
    bool isHeld() const { return pointer_ >= 0; }
    int heldBy() const { return pointer_; }

    void SetMode(JoystickType type);

    void Start() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

  private:
    void MoveBackgroundTo(Vec2 screen, const Camera* camera);
    void Release();

    Vec2 input_{0};
    int pointer_ = -1;
    Vec2 fixedPosition_{0};
    bool started_ = false;
};

}  // namespace engine
