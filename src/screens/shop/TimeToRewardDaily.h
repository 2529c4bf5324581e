#pragma once
// The countdown an offer shows once its takes are used up: "Hh Mm" until local midnight,
// refreshed every 5 s of game time while it shows.
#include "core/services/TimeCondition.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class TimeToRewardDaily : public engine::Component {
  public:
    static constexpr float kRefreshSeconds = 5;  // game time

    engine::Ref<engine::Text> txtTime;
    engine::Ref<TimeCondition> timeCondition;

    void OnEnable() override;
    void TimeToReset();
    void OnActive(bool active) { gameObject().SetActive(active); }
    // The text for a local time of day.
    static std::string TimeLeftText(int hour, int minute);
};
