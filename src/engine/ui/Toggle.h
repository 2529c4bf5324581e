#pragma once
// An on/off control: a tap flips it, its check graphic shows while on, and listeners hear
// every change.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    // Shown while on (its component is enabled and disabled).
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value, telling listeners only when it changes and `notify` is set.
    void SetIsOn(bool value, bool notify = true);

    void OnPointerClick(PointerEventData& data) override;
    void Start() override;

  private:
    bool isOn_ = true;
};

}  // namespace engine
