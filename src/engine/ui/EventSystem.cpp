/*
 * Follows each finger from press to release and sends the resulting events to handlers. OnInput
 * compares the reported touches with the stored pointers and calls Press, Move or Release, which
 * raycast at the finger and look for the nearest handler from the hit object upwards. What Press
 * stores, such as the pressed object and the drag object, decides what Move and Release send
 * later, so a pointer must be pressed before the other two see it. The button queries near the end
 * use the same raycast, so they agree with what a tap would hit.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

template <typename T>
bool Handles(const GameObject& object) {
    for (const auto& component : object.components())
        if (dynamic_cast<T*>(component.get()) && component->isActiveAndEnabled()) return true;
    return false;
}

// The first object from `start` up that has an active handler of T.
template <typename T>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* object = start; object;
         object = object->transform().parent() ? &object->transform().parent()->gameObject() : nullptr)
        if (Handles<T>(*object)) return object;
    return nullptr;
}

// Calls every active handler of T on the object; the list is taken first, since a
// handler may add components.
template <typename T, typename F>
bool Execute(GameObject* object, F&& call) {
    // A null object is accepted, so the results of Get() and FindHandler can be passed straight
    // in.
    if (!object) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->components())
        if (dynamic_cast<T*>(component.get()) && component->isActiveAndEnabled())
            handlers.emplace_back(component.get());
    for (const Ref<Component>& handler : handlers) {
        // Looked up again before each call, as an earlier handler may have destroyed or disabled
        // this one.
        Component* live = handler.Get();
        if (!live || !live->isActiveAndEnabled()) continue;
        SafeCall("UI event", [&] { call(*dynamic_cast<T*>(live)); });
    }
    return !handlers.empty();
}

// Canvases that take taps, topmost first: the reverse of their drawing order.
std::vector<Canvas*> CanvasesTopFirst() {
    std::vector<Canvas*> canvases;
    World* world = World::Current();
    if (!world) return canvases;
    for (Canvas* canvas : world->FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->drawsOwnBatch()) canvases.push_back(canvas);
    // Sorted bottom to top and then reversed as a whole, so ties turn round too and the canvas
    // found later comes first. Overlays with orders 5 and 0 and a scene canvas with order 9 end up
    // as 5, 0, 9.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay =
            const_cast<Canvas*>(a)->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        const bool bOverlay =
            const_cast<Canvas*>(b)->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) return bOverlay;  // the scene's canvases first, overlays above
        return a->sortingOrder < b->sortingOrder;
    });
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
}

// Groups that let taps through, clip rectangles and mask shapes between the graphic and
// its canvas.
bool PassesFilters(const Graphic& graphic, const Canvas& canvas, Vec2 screen, const Camera* camera) {
    // Turns false after a group that ignores its parents. From then on groups higher up are
    // skipped, but clip rectangles and masks still apply, which is why the walk goes on.
    bool groupsCount = true;
    for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (groupsCount)
            for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
                if (!group->enabled()) continue;
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) groupsCount = false;
            }
        // The graphic's own object is tested as well. A point that cannot be brought into the clip
        // rectangle's space counts as outside.
        if (const RectMask2D* clipper = object.GetComponent<RectMask2D>(); clipper && clipper->enabled()) {
            const auto* rt = object.GetComponent<RectTransform>();
            Vec2 local;
            if (rt && (!rt->ScreenPointToLocal(screen, camera, local) || !rt->rect().Contains(local)))
                return false;
        }
        if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->maskGraphic()) {
            const auto* rt = object.GetComponent<RectTransform>();
            Vec2 local;
            if (rt && (!rt->ScreenPointToLocal(screen, camera, local) || !mask->Contains(local)))
                return false;
        }
        // Comes last because the canvas's own group, clip and mask count too; whatever lies above
        // the canvas does not.
        if (&object == &canvas.gameObject()) break;
    }
    return true;
}

bool OnScreen(Vec2 point) {
    const Vec2 screen = Canvas::ScreenSize();
    return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

}  // namespace

EventSystem* EventSystem::current() {
    World* world = World::Current();
    return world ? world->GetService<EventSystem>() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : CanvasesTopFirst()) {
        const Camera* camera = canvas->eventCamera();
        if (!camera && canvas->rootCanvas()->renderMode == RenderMode::WorldSpace) continue;
        const std::vector<Graphic*> graphics = canvas->GraphicsInDrawOrder();
        // Walked from the last drawn to the first; with the canvases already topmost first, this
        // puts the topmost graphic at the front of the hits.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic& graphic = **it;
            if (!graphic.raycastTarget) continue;
            Vec2 local;
            if (!graphic.rectTransform().ScreenPointToLocal(screen, camera, local)) continue;
            if (!graphic.rectTransform().rect().Contains(local) || !graphic.IsRaycastLocationValid(local))
                continue;
            if (!PassesFilters(graphic, *canvas, screen, camera)) continue;
            hits.push_back({&graphic.gameObject(), &graphic, canvas, screen});
        }
    }
    return hits;
}

RaycastResult EventSystem::Raycast(Vec2 screen) const {
    std::vector<RaycastResult> hits = RaycastAll(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

GameObject* EventSystem::TappableAt(Vec2 screen) const {
    const RaycastResult hit = Raycast(screen);
    // Only the topmost graphic is asked. If neither it nor a parent handles clicks the answer is
    // null, even with a button underneath.
    return FindHandler<IPointerClickHandler>(hit.gameObject.Get());
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const PointerEventData* data = pointer(pointerId);
    // Uses the hit stored by Press, so the answer does not change when the finger slides on or off
    // the UI. A finger that is not tracked gives false.
    return data && static_cast<bool>(data->pointerPressRaycast);
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    GameObject* previous = selected_.Get();
    // Changed before the events go out, so a handler that asks for the current selection gets the
    // new one.
    selected_ = object;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// ---------------------------------------------------------------- fingers

void EventSystem::OnInput() {
    for (const Touch& touch : Input::touches()) {
        auto& slot = pointers_[touch.fingerId];
        if (touch.phase == TouchPhase::Began || !slot) {
            if (touch.phase != TouchPhase::Began) {
                // The lookup above has just added an empty slot. It has to go, because the loop
                // further down dereferences every entry it releases.
                pointers_.erase(touch.fingerId);  // a finger we never saw go down
                continue;
            }
            if (slot) Release(*slot, true);  // a new press on a finger never released
            slot = std::make_unique<PointerEventData>();
            slot->pointerId = touch.fingerId;
            slot->position = touch.position;
            Press(*slot);
            continue;
        }
        PointerEventData& data = *slot;
        data.delta = touch.position - data.position;
        data.position = touch.position;
        // Handled before the end of the touch, so a last jump past the drag threshold can become a
        // drag and not a click. A finger at rest sends no drag or hover events.
        if (data.delta != Vec2(0)) Move(data);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(data, touch.phase == TouchPhase::Canceled);
            pointers_.erase(touch.fingerId);
        }
    }
    // Fingers the input no longer reports (a lost window, a reset) end as cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const auto& touches = Input::touches();
        const bool live = std::any_of(touches.begin(), touches.end(),
                                      [&](const Touch& t) { return t.fingerId == it->first; });
        if (live) {
            ++it;
            continue;
        }
        Release(*it->second, true);
        it = pointers_.erase(it);
    }
    if (selected_.Id().generation != 0 && !selected_) selected_.Reset();
}

void EventSystem::Hover(PointerEventData& data, GameObject* target) {
    GameObject* enter = FindHandler<IPointerEnterHandler>(target);
    GameObject* previous = data.pointerEnter.Get();
    // Both sides are the handling objects, not the graphics that were hit, so sliding between two
    // children of one handler sends nothing.
    if (enter == previous) return;
    Execute<IPointerExitHandler>(previous, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = enter;
    Execute<IPointerEnterHandler>(enter, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(PointerEventData& data) {
    data.delta = Vec2(0);
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.dragging = false;
    data.pressTime = Time::unscaledTime();
    const RaycastResult hit = Raycast(data.position);
    data.pointerCurrentRaycast = hit;
    data.pointerPressRaycast = hit;
    data.pressEventCamera = hit.canvas ? hit.canvas->eventCamera() : nullptr;
    GameObject* target = hit.gameObject.Get();
    Hover(data, target);

    // Pressing anything but the selected control drops the focus.
    if (FindHandler<ISelectHandler>(target) != selected_.Get()) SetSelectedGameObject(nullptr);

    GameObject* pressed = FindHandler<IPointerDownHandler>(target);
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that only handles clicks must be remembered too, since Release sends a click only
    // to the object stored in pointerPress.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(target);
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    // Looked up separately, so the press and the drag can belong to different objects, such as a
    // button inside a scrolling list.
    data.pointerDrag = FindHandler<IDragHandler>(target);
    Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(data);
    });
}

void EventSystem::Move(PointerEventData& data) {
    const RaycastResult hit = Raycast(data.position);
    data.pointerCurrentRaycast = hit;
    Hover(data, hit.gameObject.Get());

    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const Vec2 moved = data.position - data.pressPosition;
        // Measured from the press and not from the last position, so slow movement adds up.
        // Squares are compared to spare a root: with the default threshold of 12, a move of (8, 8)
        // gives 128 against 144 and waits, while (9, 9) gives 162 and starts the drag.
        if (data.useDragThreshold && glm::dot(moved, moved) < dragThreshold * dragThreshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag takes the press away from a button it started on.
    if (data.pointerPress && data.pointerPress.Get() != drag) {
        Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Once a drag has begun no click follows, even when the dragged object is also the pressed one
    // and so keeps its press until the release.
    data.eligibleForClick = false;
    Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// A cancelled release still sends up, end of drag and exit, so handlers can undo what they began;
// only the click is left out.
void EventSystem::Release(PointerEventData& data, bool canceled) {
    GameObject* pressed = data.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    const RaycastResult hit = Raycast(data.position);
    data.pointerCurrentRaycast = hit;
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit.gameObject.Get());
    // A click needs the press and the release to lead to the same object: pressing one button and
    // letting go over another clicks neither.
    if (!canceled && pressed && pressed == clickTarget && data.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared after the events above, whose handlers can still read the press and the drag; the
    // exit handlers called below find them empty.
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    Hover(data, nullptr);
}

// ---------------------------------------------------------------- questions from tools

Vec2 EventSystem::ScreenCenterOf(const GameObject& object) {
    const auto* rt = object.GetComponent<RectTransform>();
    const Vec3 world =
        rt ? rt->transform().TransformPoint(Vec3(rt->rect().center(), 0)) : object.transform().position();
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    if (camera) return Vec2(camera->WorldToScreenPoint(world));
    // Without a camera, world coordinates are taken as screen pixels as they stand.
    return Vec2(world);
}

std::vector<EventSystem::ButtonInfo> EventSystem::VisibleButtons() const {
    std::vector<ButtonInfo> buttons;
    World* world = World::Current();
    if (!world) return buttons;
    std::vector<const GameObject*> seen;
    for (IPointerClickHandler* handler : world->FindObjectsOfType<IPointerClickHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (!component || !component->isActiveAndEnabled()) continue;
        GameObject& object = component->gameObject();
        if (std::find(seen.begin(), seen.end(), &object) != seen.end()) continue;
        seen.push_back(&object);
        const Vec2 center = ScreenCenterOf(object);
        // The tap must reach this very object. A covering graphic, or a child at the centre with a
        // click handler of its own, keeps it off the list.
        if (!OnScreen(center) || TappableAt(center) != &object) continue;
        // Disabled buttons are listed too, with this flag false. Every Selectable on the object
        // must agree; with none the flag stays true.
        bool interactable = true;
        for (const Selectable* selectable : object.GetComponents<Selectable>())
            interactable = interactable && selectable->IsInteractable();
        buttons.push_back({object.name(), center, interactable, &object});
    }
    return buttons;
}

std::optional<Vec2> EventSystem::TapPoint(std::string_view name) const {
    // The first match wins when names repeat, and it may be a button that is not interactable.
    for (const ButtonInfo& button : VisibleButtons())
        if (button.name == name) return button.center;
    return std::nullopt;
}

std::vector<EventSystem::TextInfo> EventSystem::VisibleTexts() const {
    std::vector<TextInfo> texts;
    World* world = World::Current();
    if (!world) return texts;
    const Vec2 screen = Canvas::ScreenSize();
    const Rect screenRect{0, 0, screen.x, screen.y};
    // No raycast is made here, so a text covered by another graphic is still reported.
    for (Text* text : world->FindObjectsOfType<Text>()) {
        if (!text->isActiveAndEnabled() || text->color.a <= 0) continue;
        const Canvas* canvas = text->canvas();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        if (CanvasGroup::AlphaAt(text->gameObject()) <= 0) continue;
        std::string shown = text->plainText();
        if (shown.find_first_not_of(" \n\t") == std::string::npos) continue;
        const Vec2 center = ScreenCenterOf(text->gameObject());
        const Camera* camera = canvas->eventCamera();
        // With a camera, the world rectangle is not in screen pixels, so only the projected centre
        // is used, as an area of no size.
        Rect area = camera ? Rect{center.x, center.y, 0, 0} : text->rectTransform().WorldRect();
        if (!area.Overlaps(screenRect) && !screenRect.Contains(center)) continue;
        // Clipped out by a scroll view's clip rectangle?
        bool clipped = false;
        // One enabled clipper above the text is enough to hide it, if its rectangle misses both
        // the text's area and its centre. Canvases with a camera skip this test, as the rectangles
        // compared would not share one space.
        for (const Transform* t = text->transform().parent(); t && !clipped; t = t->parent())
            if (const RectMask2D* clipper = t->gameObject().GetComponent<RectMask2D>();
                clipper && clipper->enabled())
                if (const auto* rt = t->gameObject().GetComponent<RectTransform>(); rt && !camera)
                    clipped = !rt->WorldRect().Overlaps(area) && !rt->WorldRect().Contains(center);
        if (clipped) continue;
        texts.push_back({text->gameObject().name(), std::move(shown), center});
    }
    return texts;
}

}  // namespace engine
