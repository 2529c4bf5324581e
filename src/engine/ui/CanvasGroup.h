#pragma once
// Fades and gates a whole subtree of a canvas: its alpha multiplies every graphic below,
// `interactable` false disables every selectable below, and `blocksRaycasts` false lets
// taps pass through everything below. Groups nest unless `ignoreParentGroups` is set.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the enabled groups from `object` up, stopping after one that ignores
    // its parents.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
