#pragma once
// The playtest bot: it plays the game with the stick and taps alone, as a patient player
// would. Each turn it looks at what the screen and the inn offer and takes the first thing
// worth doing: answer an open dialog, follow the tutorial's arrow, serve at the desk,
// clean a dirty room, pick up cash, pay into a pad it can afford. It reads the world only
// to choose; every action goes through the fingers.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

// What the bot can do with the game: the same touches a player has.
class BotHands {
  public:
    virtual ~BotHands() = default;
    virtual void Frames(double seconds) = 0;
    virtual void TapScreen(engine::Vec2 screen) = 0;
    // One finger pressed at `from`, moved to `to` and lifted there.
    virtual void DragScreen(engine::Vec2 from, engine::Vec2 to) = 0;
    // Steers the stick towards `goal` along the walkable path until `done` holds, the
    // player stands there, or `seconds` pass; lets go after. True when it got there.
    virtual bool WalkTo(engine::Vec3 goal, double seconds, const std::function<bool()>& done) = 0;
};

class Autoplay {
  public:
    Autoplay(engine::World& world, BotHands& hands) : world_(world), hands_(hands) {}
    // Plays for `seconds` of real time; returns how many turns it spent on what, for the log.
    // With `stopAtPopup`, it stops early, before answering, once that dialog is on screen;
    // with `stopWhen`, once that holds between turns.
    std::string Run(double seconds, const std::string& stopAtPopup = "",
                    const std::function<bool()>& stopWhen = nullptr);
    // Answers by touch whatever stands between the player and the stick: an open dialog, a
    // tutorial mask, a battle. Gives up after `seconds`; true when nothing is left open.
    bool ClearScreen(double seconds);

  private:
    struct Goal {
        std::string what;
        engine::Vec3 where{0};
        std::function<bool()> done;  // stand there until this holds
        double seconds = 10;
        std::function<bool()> achieved;  // when set: whether the turn got anything done
        std::string label;               // what it was about, for the log
    };
    bool AnswerDialog();
    bool TakeButtonHint();
    engine::GameObject* TopDialog() const;
    // While a monster battle shows: starts it, casts the skill when offered, and taps on.
    bool FightBattle();
    // While a jigsaw shows: drags a piece from the tray onto its slot.
    bool PlaceJigsawPiece();
    // Now and then: opens the jigsaw to place the pieces quests have won.
    bool OpenPuzzle();
    std::optional<Goal> NextGoal();
    void OfferSupplies(engine::GameObject& player, const std::function<void(int, Goal)>& offer);
    void OfferSideServing(const std::function<void(int, Goal)>& offer);
    void OfferSpecialRequest(const std::function<void(int, Goal)>& offer);
    engine::GameObject* Player() const;
    static std::string SpotKey(const std::string& what, const engine::Vec3& where);

    engine::World& world_;
    BotHands& hands_;
    // The dialog the bot is waiting on for a free choice, and since when (real seconds).
    const engine::GameObject* waitingOn_ = nullptr;
    double waitingSince_ = 0;
    // Goals missed in a row by spot, and spots left alone until a time (real seconds).
    std::map<std::string, int> misses_;
    std::map<std::string, double> restingUntil_;
    int stillTurns_ = 0;          // walking turns in a row that moved the innkeeper nowhere
    double fundTappedAt_ = -1e9;  // when the bot last tapped the fund button unasked
    double puzzleOpenedAt_ = 0;   // when the bot last opened the jigsaw, or began to play
};

}  // namespace app
