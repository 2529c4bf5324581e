#pragma once
// A local date and time as ticks: 100-nanosecond units since 0001-01-01 00:00:00 of the
// device's local clock, with no time-zone conversion. This is how saved moments are kept.
#include <compare>
#include <cstdint>

#include "engine/time/Clock.h"

struct TimeSpan {
    int64_t ticks = 0;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * kTicksPerSecond)}; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    int Hours() const { return static_cast<int>(ticks / (3600 * kTicksPerSecond) % 24); }
    int Minutes() const { return static_cast<int>(ticks / (60 * kTicksPerSecond) % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    bool operator==(const TimeSpan&) const = default;
    auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
    int64_t ticks = 0;

    // The world's wall clock now.
    static DateTime Now();
    static DateTime FromLocalSeconds(double secondsSince1970);
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    double ToLocalSeconds() const;
    engine::LocalDateTime Parts() const;

    DateTime Date() const;  // the same day at 00:00:00
    DateTime AddDays(double days) const {
        return {ticks + static_cast<int64_t>(days * 86400 * TimeSpan::kTicksPerSecond)};
    }
    DateTime AddSeconds(double seconds) const { return {ticks + TimeSpan::FromSeconds(seconds).ticks}; }
    TimeSpan operator-(const DateTime& other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime&) const = default;
    // Written out: clang-tidy reads the 0 a defaulted one compares with as a null pointer.
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};
