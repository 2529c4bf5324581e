#pragma once
// The service that turns touches into UI events. Each frame, right after the Input
// service (add it after Input), it raycasts every finger that went down against the
// graphics with `raycastTarget` of all active canvases, topmost first (higher sorting
// order, then later in the hierarchy), honouring CanvasGroup.blocksRaycasts, masks and
// clip rectangles, and sends press, release, click, drag and hover events. Every finger
// is tracked on its own, so the stick keeps its finger while another taps a button.
//
// It also answers what tools ask: what a tap at a point would click, which buttons can be
// tapped where, and which texts are showing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Service.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem : public Service {
  public:
    // Screen pixels a finger must move before a press becomes a drag.
    float dragThreshold = 12;

    // The world's event system, or null.
    static EventSystem* current();

    void OnInput() override;

    // Every graphic under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
    RaycastResult Raycast(Vec2 screen) const;
    bool IsPointerOverUi(Vec2 screen) const { return static_cast<bool>(Raycast(screen)); }
    // Whether the finger is pressing, or was pressed, on UI (for code that must not act on
    // taps that the UI took).
    bool IsPointerOverUi(int pointerId) const;
    // The object a tap at this point would click, or null.
    GameObject* TappableAt(Vec2 screen) const;

    struct ButtonInfo {
        std::string name;
        Vec2 center{0};  // screen pixels
        bool interactable = true;
        Ref<GameObject> object;
    };
    // Objects that handle clicks, are shown, and would be clicked by a tap at their
    // centre (so not covered); in hierarchy order.
    std::vector<ButtonInfo> VisibleButtons() const;
    // Where to tap to click the visible button of this name.
    std::optional<Vec2> TapPoint(std::string_view name) const;

    struct TextInfo {
        std::string name;
        std::string text;  // without markup
        Vec2 center{0};
    };
    std::vector<TextInfo> VisibleTexts() const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);

    const PointerEventData* pointer(int pointerId) const;

    // Where an element's centre shows on the screen, for overlay and world-space canvases.
    static Vec2 ScreenCenterOf(const GameObject& object);

  private:
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    void Hover(PointerEventData& data, GameObject* target);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine
