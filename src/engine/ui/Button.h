#pragma once
// A control that calls its listeners when tapped: a press and release over it with no
// drag in between, while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks from code, as a tap would (nothing happens while not interactable).
    void Press();
};

}  // namespace engine
