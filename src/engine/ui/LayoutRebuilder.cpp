/*
 * Lays out a tree of elements in four walks: measure widths, set widths, measure heights, set
 * heights. Measuring goes from the leaves up and setting from the root down. It also answers what
 * size an element wants by combining its enabled components, which layout groups ask while they
 * measure and place their children. Nothing is cached between calls.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutProperties.h"

namespace engine {
namespace {

// Finds components by interface through dynamic_cast and leaves out disabled ones, so a disabled
// LayoutElement has no say in sizes.
template <typename T>
std::vector<T*> EnabledParts(const GameObject& object) {
    std::vector<T*> parts;
    for (const auto& component : object.components())
        if (auto* part = dynamic_cast<T*>(component.get()); part && component->enabled())
            parts.push_back(part);
    return parts;
}

// Children come before their parent, so a group can add up totals its nested groups have just
// computed. An inactive object ends the walk for its whole subtree.
template <typename F>
void PostOrder(GameObject& object, F&& visit) {
    if (!object.activeInHierarchy()) return;
    for (Transform* child : object.transform().children()) PostOrder(child->gameObject(), visit);
    visit(object);
}

// The parent comes first because it sets the child rectangles that the children's own controllers
// then divide.
template <typename F>
void PreOrder(GameObject& object, F&& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    for (Transform* child : object.transform().children()) PreOrder(child->gameObject(), visit);
}

// Size fitters change their own object, so they run before the object's other
// controllers, which arrange its children inside it.
std::vector<ILayoutController*> ControllersInOrder(const GameObject& object) {
    std::vector<ILayoutController*> controllers = EnabledParts<ILayoutController>(object);
    // The partition is stable, so the other controllers keep their component order.
    std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) {
        return dynamic_cast<ContentSizeFitter*>(c) != nullptr;
    });
    return controllers;
}

// The highest priority wins for each value separately, and ties take the larger. If an image
// prefers 100 at priority 0 and a LayoutElement says 60 at priority 1, the result is 60; if it
// says -1, it is skipped and the result is 100. With no opinion at all the result is 0.
float Query(const RectTransform& element, float (ILayoutElement::*value)() const) {
    float best = -1;
    int bestPriority = -1 << 30;
    for (ILayoutElement* part : EnabledParts<ILayoutElement>(element.gameObject())) {
        const float v = (part->*value)();
        if (v < 0) continue;
        const int priority = part->layoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = v;
        } else if (priority == bestPriority) {
            best = std::max(best, v);
        }
    }
    return std::max(best, 0.0f);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    GameObject& top = root.gameObject();
    PostOrder(top, [](GameObject& o) {
        for (ILayoutElement* e : EnabledParts<ILayoutElement>(o)) e->CalculateLayoutInputHorizontal();
    });
    PreOrder(top, [](GameObject& o) {
        for (ILayoutController* c : ControllersInOrder(o)) c->SetLayoutHorizontal();
    });
    // Heights are measured only after the widths are set, since an element's height may depend on
    // its width.
    PostOrder(top, [](GameObject& o) {
        for (ILayoutElement* e : EnabledParts<ILayoutElement>(o)) e->CalculateLayoutInputVertical();
    });
    PreOrder(top, [](GameObject& o) {
        for (ILayoutController* c : ControllersInOrder(o)) c->SetLayoutVertical();
    });
}

float LayoutRebuilder::MinSize(const RectTransform& element, int axis) {
    return Query(element, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight);
}

float LayoutRebuilder::PreferredSize(const RectTransform& element, int axis) {
    // Never below the minimum: min 80 with preferred 50 gives 80. The clamp in the layout groups
    // depends on this.
    return std::max(MinSize(element, axis), Query(element, axis == 0 ? &ILayoutElement::preferredWidth
                                                                     : &ILayoutElement::preferredHeight));
}

float LayoutRebuilder::FlexibleSize(const RectTransform& element, int axis) {
    return Query(element, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight);
}

// Asked by layout groups when they gather children. One enabled ignorer that says yes is enough to
// leave the element out.
bool LayoutRebuilder::TakesPartInLayout(const RectTransform& element) {
    const GameObject& object = element.gameObject();
    if (!object.activeInHierarchy()) return false;
    for (ILayoutIgnorer* ignorer : EnabledParts<ILayoutIgnorer>(object))
        if (ignorer->ignoreLayout()) return false;
    return true;
}

}  // namespace engine
