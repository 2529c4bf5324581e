/*
 * Turns the stored local time into a span, and a span into capped whole minutes. The span may be
 * negative when it leaves GetOffsetTime; only GetOfflineReward clamps it.
 */
#include "screens/kit/OfflineReward.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"

namespace Base::Feature_Game::Offline {

TimeSpan OfflineReward::GetOffsetTime() const {
    const std::string stored = engine::PlayerPrefs::GetString(LAST_TIME);
    double localSeconds = 0;
    if (!engine::WallClock::ParseIso(stored, localSeconds)) {
        engine::log::Warn("No readable last time under {}: \"{}\"", LAST_TIME, stored);
        return {};
    }
    return DateTime::Now() - DateTime::FromLocalSeconds(localSeconds);
}

float OfflineReward::GetOfflineReward(const TimeSpan& offlineTime) const {
    // A clock set back gives a negative span: that is no time away.
    const double minutes = std::floor(std::max(0.0, offlineTime.TotalMinutes()));
    // For example, 75.9 minutes count as 75, 600 as 480 and -5 as 0.
    return static_cast<float>(std::min(minutes, static_cast<double>(kMaxMinutes)));
}

}  // namespace Base::Feature_Game::Offline
