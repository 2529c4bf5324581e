/*
 * Keeps the countdown current: each refresh writes the text and restarts the timer that calls it
 * again.
 */
#include "screens/shop/TimeToRewardDaily.h"

#include <fmt/format.h>

#include "core/data/DateTime.h"

void TimeToRewardDaily::OnEnable() {
    if (timeCondition) timeCondition->OnAddListener([this] { TimeToReset(); });
    TimeToReset();
}

std::string TimeToRewardDaily::TimeLeftText(int hour, int minute) {
    // At 21:15 this gives "2h 44m"; the last minute of the day reads "0h 0m".
    return fmt::format("{}h {}m", 23 - hour, 59 - minute);
}

void TimeToRewardDaily::TimeToReset() {
    const engine::LocalDateTime now = DateTime::Now().Parts();
    if (txtTime) txtTime->text = TimeLeftText(now.hour, now.minute);
    if (timeCondition) timeCondition->ReStartTiming(kRefreshSeconds, true);
}
