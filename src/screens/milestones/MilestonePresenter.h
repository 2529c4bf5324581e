#pragma once
// The milestone's button: its texts and bar are filled by the template. It listens for new
// objectives and completed milestones, which change nothing yet, and a click does nothing.
#include "core/bus/Observer.h"
#include "core/ui/LevelProgressController.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Text.h"
#include "screens/milestones/MilestoneConfig.h"

class MilestonePresenter : public UIButton {
  public:
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> currentObjectiveText;
    engine::Ref<Base::UI::LevelProgressController> levelProgressController;
    MilestoneConfig milestoneConfig;

    void Start() override;
    void OnDestroy() override;

  private:
    void ChangeObjective(const Observer::Payload&) {}
    void Initialize(const Observer::Payload&) {}
    void OnClickMilestone() {}
};
