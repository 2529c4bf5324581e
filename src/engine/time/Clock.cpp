/*
 * Converts between seconds on the local clock and calendar fields by whole-number day arithmetic,
 * with no time-zone tables. Both directions count years from March inside 400-year eras of 146097
 * days, so they are inverses and must be changed together. ParseIso fills the fields from text and
 * reuses FromDateTime; SystemWallClock is the one place here that asks the system for the time and
 * its zone offset.
 */
#include "engine/time/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last,
    // where it shifts no other month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 has y 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is
    // 719468, so subtracting that gives day 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

LocalDateTime WallClock::ToDateTime(double localSeconds) {
    const double whole = std::floor(localSeconds);
    int64_t seconds = static_cast<int64_t>(whole);
    // Rounds down for times before 1970 too: -1 second gives day -1 with 86399 seconds left, which
    // is 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    int64_t rest = seconds - days * 86400;
    LocalDateTime out;
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest % 3600 / 60);
    out.second = static_cast<int>(rest % 60);
    out.millisecond = static_cast<int>((localSeconds - whole) * 1000);
    // The remainder lies in -6..6, and adding 11 makes it positive: day 0 gives 4, day -1 gives 3.
    out.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months since March, 0 to 11; 10 and 11 are January and February, which belong to the next
    // calendar year, hence the 1 added to the year below.
    const unsigned mp = (5 * doy + 2) / 153;
    out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    out.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (out.month <= 2));
    return out;
}

double WallClock::FromDateTime(const LocalDateTime& v) {
    const int64_t days = DaysFromCivil(v.year, static_cast<unsigned>(v.month), static_cast<unsigned>(v.day));
    return static_cast<double>(days * 86400 + v.hour * 3600 + v.minute * 60 + v.second) +
           v.millisecond / 1000.0;
}

bool WallClock::ParseIso(const std::string& text, double& localSeconds) {
    LocalDateTime v;
    char separator = 0;
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &v.year, &v.month, &v.day,
                                 &separator, &v.hour, &v.minute, &v.second);
    // Six conversions reach the minutes, so only the seconds are optional. localSeconds is written
    // only on success.
    if (read < 6 || (separator != 'T' && separator != ' ')) return false;
    if (read == 6) v.second = 0;
    if (v.month < 1 || v.month > 12 || v.day < 1 || v.day > 31 || v.hour > 23 || v.minute > 59 ||
        v.second > 59)
        return false;
    localSeconds = FromDateTime(v);
    return true;
}

double SystemWallClock::LocalSeconds() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Measured against t itself, so the sum stays right whether to_time_t truncates or rounds.
    const double fraction =
        std::chrono::duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return static_cast<double>(t + local.tm_gmtoff) + fraction;
}

}  // namespace engine
