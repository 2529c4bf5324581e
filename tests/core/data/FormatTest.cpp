/*
 * Compares the number, time, calendar and float helpers with fixed expected results, using a
 * hand-set clock where the current day matters.
 */
#include <gtest/gtest.h>

#include "core/data/CalcUtils.h"
#include "core/data/Utils.h"
#include "engine/scene/World.h"

TEST(CalcUtils, FormatNumberTable) {
    // Below 1000 values are rounded, so 999.5 gives "1000" without a suffix; from 1000 on digits
    // are cut, so 9999 gives "9.9K". A decimal appears below 10 units unless the value is exact.
    // After T come letter pairs, one per factor of 1000: 1e90 is 25 steps past 1e15 (aa), hence
    // az, and 1e93 rolls over to ba.
    const std::pair<double, const char*> cases[] = {
        {-5, "0"},         {0.99, "0"},    {1, "1"},       {999.4, "999"},    {999.5, "1000"},
        {999.99, "1000"},  {1000, "1K"},   {1050, "1.0K"}, {1234, "1.2K"},    {1500, "1.5K"},
        {9999, "9.9K"},    {10000, "10K"}, {12345, "12K"}, {123456, "123K"},  {999999, "999K"},
        {1234567, "1.2M"}, {1e12, "1T"},   {1e15, "1aa"},  {2.5e18, "2.5ab"}, {1e90, "1az"},
        {1e93, "1ba"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CalcUtils::FormatNumber(value), text) << value;
}

TEST(Utils, TimeTexts) {
    EXPECT_EQ(Utils::GetTime(TimeSpan::FromSeconds(3600 + 45 * 60)), "01:45:00");
    EXPECT_EQ(Utils::GetTime(TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4)), "26:03:04");
    EXPECT_EQ(Utils::GetTime({}), "00:00:00");
    EXPECT_EQ(Utils::ConvertSecondsToTimeString(65), "1:05");
    EXPECT_EQ(Utils::ConvertSecondsToTimeString(600), "10:00");
    EXPECT_EQ(Utils::ConvertSecondsToTimeString(59), "0:59");
    EXPECT_EQ(Utils::GetCurrencyValidString(40, false), "<color=#FF581C>40");
}

TEST(Utils, NewDayFollowsTheLocalCalendar) {
    double noon = 0;
    ASSERT_TRUE(engine::WallClock::ParseIso("2026-12-29T12:00:00", noon));
    engine::WorldOptions options;
    options.clock = std::make_unique<engine::ManualWallClock>(noon);
    engine::World world(std::move(options));
    EXPECT_FALSE(Utils::CheckingNewDay(DateTime::FromParts(2026, 12, 29, 0, 1)));
    // Just 12 hours and 1 minute before the clock's noon, yet a new day: dates are compared, not
    // elapsed time.
    EXPECT_TRUE(Utils::CheckingNewDay(DateTime::FromParts(2026, 12, 28, 23, 59)));
    EXPECT_EQ(Utils::EndOfDay(DateTime::FromParts(2026, 12, 29, 5)).Parts().millisecond, 999);
    // Equal addresses show that one wait object is shared per duration.
    EXPECT_EQ(&Utils::GetWait(0.5f), &Utils::GetWait(0.5f));
}

TEST(Utils, ParseFloatIsInvariant) {
    bool ok = false;
    EXPECT_FLOAT_EQ(Utils::ParseFloat("1,234.5", &ok), 1234.5f);
    EXPECT_TRUE(ok);
    EXPECT_FLOAT_EQ(Utils::ParseFloat("2e3"), 2000);
    // A failed parse also returns 0, so the flag is what tells it from a real zero.
    EXPECT_FLOAT_EQ(Utils::ParseFloat("abc", &ok), 0);
    EXPECT_FALSE(ok);
}
