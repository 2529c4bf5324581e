#pragma once
// A point where a booster pick-up may appear. It is in use once its area is open: the saved
// level of "AREA_<levelAreaUnlock>" is above 0. It checks before its first frame and on
// every area opening.
#include "core/bus/Observer.h"
#include "engine/scene/Component.h"

class ElementBoosterPosition : public engine::Component {
  public:
    int levelAreaUnlock = 1;

    bool IsActive() const { return _isActive; }

    void Start() override;
    void OnDestroy() override;
    void OnUnlockArea(const Observer::Payload& payload);

  private:
    bool _isActive = false;
};
