#pragma once
// The wall clock, injected so that runs can be replayed: the game reads the device's
// local date and time only through here.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
};

class WallClock {
  public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 00:00:00 of the local clock (no time-zone conversion).
    virtual double LocalSeconds() const = 0;
    LocalDateTime LocalNow() const { return ToDateTime(LocalSeconds()); }

    static LocalDateTime ToDateTime(double localSeconds);
    static double FromDateTime(const LocalDateTime& value);
    // Parses "YYYY-MM-DDTHH:MM[:SS]"; false when the text is not such a time.
    static bool ParseIso(const std::string& text, double& localSeconds);
};

// The device's real clock.
class SystemWallClock : public WallClock {
  public:
    double LocalSeconds() const override;
};

// A clock that starts at a given moment and moves only when told, by simulated time.
class ManualWallClock : public WallClock {
  public:
    explicit ManualWallClock(double startLocalSeconds) : now_(startLocalSeconds) {}
    double LocalSeconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double localSeconds) { now_ = localSeconds; }

  private:
    double now_;
};

}  // namespace engine
