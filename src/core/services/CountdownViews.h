#pragma once
// Countdowns that draw themselves: a cover that empties as a TimeCondition runs, a label
// counting down to a moment of the wall clock ("hh:mm:ss"), and a cooldown's "mm:ss".
#include <functional>

#include "core/services/CooldownSystem.h"
#include "core/services/TimeCondition.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Base::UI {
class LevelProgressController;
}

class TimeConditionUI : public TimeCondition {
  public:
    engine::Ref<engine::Image> coverFiled;  // the first image among the children when unset
    void Awake() override;
    void OnAddListener(std::function<void()> timingCompleted) override;
    void UpdateTiming() override;
};

class RealtimeCountdown : public engine::Component {
  public:
    engine::Ref<engine::Text> timeText;  // the object's own when unset
    engine::Ref<Base::UI::LevelProgressController> _levelProgressController;
    long long _timeConfig = 0;  // total seconds, for the bar
    long long endTime = 0;      // local date-time ticks; 0 or less: idle
    std::function<void()> endAction;

    void Initializer(long long end);
    void Initializer(long long end, long long timeConfig);
    void LateUpdate() override;
};

class CooldownPresenter : public engine::Component {
  public:
    engine::Ref<engine::Text> txtCooldownTime;
    engine::Ref<Cooldown::CooldownController> cooldownController;  // the object's own when unset
    void Start() override;
    virtual void UpdateUI(Cooldown::CooldownData& data);
    virtual void EndCooldown();
};
