#pragma once
// The playtest's cash ledger, kept apart from the wallet so the two can be compared: what
// the money magnet took (the worth of every bill whose flight to the player began) and
// what the rooms' pads took (the table prices of the levels bought, plus what is paid
// into a pad so far). A bill paid twice or a pad step never charged opens a gap.
#include <unordered_map>

namespace engine {
class World;
}

namespace app {

class Ledger {
  public:
    // Looks at the bills after a frame; counts each one once, when its flight starts.
    void Watch(engine::World& world);
    long long collected() const { return collected_; }
    // The worth of the bills on their way to the wallet: taken, not yet added.
    long long inFlight() const { return inFlight_; }
    // From the saved levels and the price table; 0 before the tables load.
    static long long Paid();

  private:
    long long collected_ = 0;
    long long inFlight_ = 0;
    std::unordered_map<const void*, bool> flying_;  // each bill, and whether it flew last frame
};

}  // namespace app
