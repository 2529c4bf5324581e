#pragma once
// The base of a match's flow: it hears the match's plain-string topics on the bus and keeps
// the match's result in flags shared by every flow. The first result of a match wins and
// later ones are ignored until ResetAll; pausing stops game time and the physics steps.
// A game derives from it and says what a win, a draw, a loss, a quit and a continue do.
#include <any>

#include "core/bus/Observer.h"
#include "engine/scene/Component.h"

namespace Zendrik::GameFlow {

class BaseGameFlow : public engine::Component {
  public:
    // The topics, heard as they stand (they are not in the game's topic table).
    static constexpr const char* kQuitGame = "QuitGame";
    static constexpr const char* kWin = "Win";
    static constexpr const char* kDraw = "Draw";
    static constexpr const char* kLose = "Lose";
    static constexpr const char* kPause = "OnPause";
    static constexpr const char* kContinue = "OnContinue";
    static constexpr float kNormalFixedStep = 0.02f;  // seconds

    static bool IsPause() { return _isPause; }
    static bool IsLose() { return _isLose; }
    static bool IsDraw() { return _isDraw; }
    static bool IsWin() { return _isWin; }

    void Awake() override;
    void OnDestroy() override;

    virtual void OnWin() = 0;
    virtual void OnDraw() = 0;
    virtual void OnLose() = 0;
    virtual void OnQuit() = 0;
    // Leaves the pause.
    virtual void ResetGame();
    // Forgets the match's result (the pause and the end-of-game flag stay).
    virtual void ResetAll(const std::any& data);
    virtual void OnContinue() = 0;

  protected:
    static inline bool _isLose = false;
    static inline bool _isDraw = false;
    static inline bool _isWin = false;
    static inline bool _isPause = false;
    static inline bool _isEndGame = false;

  private:
    void HeardQuit(const Observer::Payload&);
    void HeardWin(const Observer::Payload&);
    void HeardDraw(const Observer::Payload&);
    void HeardLose(const Observer::Payload&);
    void HeardPause(const Observer::Payload&);
    void HeardContinue(const Observer::Payload&);
    // Sets `flag` and runs `result` only when the match has no result yet.
    void Finish(bool& flag, void (BaseGameFlow::*result)());
    void Subscribe(bool add);
};

}  // namespace Zendrik::GameFlow
