/*
 * Converts between ticks counted from year 1 and local seconds counted from 1970, the form the
 * clocks use; calendar parts go through those seconds too.
 */
#include "core/data/DateTime.h"

#include <cmath>

#include "engine/scene/World.h"

namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochTicks = 621'355'968'000'000'000;
}  // namespace

// Without a world, the system clock stands in for the world's own.
DateTime DateTime::Now() {
    engine::World* world = engine::World::Current();
    const double seconds = world ? world->clock().LocalSeconds() : engine::SystemWallClock().LocalSeconds();
    return FromLocalSeconds(seconds);
}

DateTime DateTime::FromLocalSeconds(double secondsSince1970) {
    return {kEpochTicks + static_cast<int64_t>(std::llround(secondsSince1970 * TimeSpan::kTicksPerSecond))};
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    engine::LocalDateTime parts{year, month, day, hour, minute, second, millisecond};
    return FromLocalSeconds(engine::WallClock::FromDateTime(parts));
}

double DateTime::ToLocalSeconds() const {
    // Subtracts as integers first, since a double cannot hold the full tick count exactly.
    return static_cast<double>(ticks - kEpochTicks) / TimeSpan::kTicksPerSecond;
}

engine::LocalDateTime DateTime::Parts() const {
    return engine::WallClock::ToDateTime(ToLocalSeconds());
}

DateTime DateTime::Date() const {
    const int64_t day = 86400 * TimeSpan::kTicksPerSecond;
    // The double remainder keeps the offset non-negative, so ticks before year 1 also round down
    // to midnight: -1 gives -day, not 0.
    return {ticks - ((ticks % day) + day) % day};
}
