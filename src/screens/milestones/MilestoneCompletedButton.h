#pragma once
// The button of a completed milestone. It listens for objectives, completed milestones and
// tutorial steps, none of which change it yet.
#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"

class MilestoneCompletedButton : public UIButton {
  public:
    void Start() override;
    void OnDestroy() override;

  private:
    void ObjectiveChange(const Observer::Payload&) {}
    void Subscribe(bool add);
};
