#pragma once
// The battle's skill bar: a filling bar that, once full, hides itself and runs its
// full-charge action (the battle then offers the skill button). TapToChargeSkill fills it
// from taps: each new touch adds `tapCharge` once, however many frames or physics steps it
// spans.
#include <functional>

#include "core/ui/ProgressController.h"

class SkillProgressPresenter : public Base::UI::ProgressController {
  public:
    std::function<void()> fullChargeAction;
    bool isFullCharge = false;

    void Initialize(float maxValue, float minValue, float currentValue) override;
    void OnCompleteUpdateProgress() override;
};

class TapToChargeSkill : public SkillProgressPresenter {
  public:
    float tapCharge = 1;  // what one tap adds to the 100 of a full bar
    bool isClick = false;

    void Awake() override;
    void Initialize(float maxValue, float minValue, float currentValue) override;
    void Update() override;
};
