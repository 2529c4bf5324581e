#pragma once
// The playtest tool's command interpreter: one command a line, one JSON line in reply.
// It drives the game through the same input path as a player's fingers, at 60 simulated
// frames a second. Screen coordinates in commands are pixels of the frame as a screenshot
// shows it: origin at the top left.
#include <iosfwd>
#include <string>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "app/InnWatch.h"
#include "app/Ledger.h"

namespace app {

class Playtest : public BotHands {
  public:
    explicit Playtest(GameHost& host);
    ~Playtest() override;

    // Runs one command; `ok` tells whether it succeeded. Returns the reply line.
    std::string Run(const std::string& line, bool& ok);
    // Runs every line; returns 0 when all succeeded, 1 otherwise.
    int RunScript(std::istream& in, std::ostream& out);

    static constexpr double kFrameSeconds = 1.0 / 60;

    // The bot's hands.
    void Frames(double seconds) override;
    void TapScreen(engine::Vec2 screen) override;
    void DragScreen(engine::Vec2 from, engine::Vec2 to) override;
    bool WalkTo(engine::Vec3 goal, double seconds, const std::function<bool()>& done) override;

  private:
    engine::Vec2 ToScreen(float x, float y) const;
    bool HoldStick(engine::Vec2 direction, double seconds);
    // Steers the stick along the walkable path to the named object, then lets go.
    bool Walk(const std::string& name, std::string& error);

    bool Shot(const std::string& path, std::string& error);

    // The ledger's figures as JSON: collected, paid and the wallet's change since the
    // first look, and the gap between them (0 when every bill and pad step balances).
    std::string LedgerJson();

    GameHost& host_;
    Ledger ledger_;
    InnWatch innWatch_;
    bool ledgerStarted_ = false;
    long long startMoney_ = 0, startPaid_ = 0;

    int nextFinger_ = 100;
    // Live objects besides the bills resting on the stacks and the walkers.
    double OtherObjects();
    // Live objects, resident megabytes and the other objects at the last `mark` command; 0
    // before one.
    double markObjects_ = 0, markRss_ = 0, markOther_ = 0;
    std::string marked_;  // the whole state at the last `mark`, as JSON text
    // Leans the stick each way in turn until the player moves; false when no way moves it,
    // even after answering what held the player (CanMove) or without that (LeanMoves).
    bool CanMove(std::string& error, bool& answered);
    bool LeanMoves(std::string& error);
};

}  // namespace app
