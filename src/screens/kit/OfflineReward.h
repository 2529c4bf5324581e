#pragma once
// An earlier offline reward: how long the player was away, from the moment stored as text
// under "LastTime" in the key-value store, counted in whole minutes up to eight hours.
// It never stores that moment itself (SetLastTime keeps nothing); the inn's welcome-back
// dialog is the live feature.
#include <string>

#include "core/data/DateTime.h"
#include "engine/scene/Component.h"

namespace Base::Feature_Game::Offline {

class OfflineReward : public engine::Component {
  public:
    static constexpr const char* LAST_TIME = "LastTime";
    static constexpr int kMaxMinutes = 480;

    bool isShowReward = false;

    // Now minus the stored moment ("YYYY-MM-DDTHH:MM[:SS]"); zero, with a logged warning,
    // when nothing readable is stored.
    TimeSpan GetOffsetTime() const;
    // The whole minutes of the span, from 0 to 480.
    virtual float GetOfflineReward(const TimeSpan& offlineTime) const;

    void OnDisable() override { SetLastTime(); }
    void OnDestroy() override { SetLastTime(); }

  private:
    void SetLastTime() {}
};

struct OfflineRewardData {
    float money = 0;
    std::string description;
};

}  // namespace Base::Feature_Game::Offline
