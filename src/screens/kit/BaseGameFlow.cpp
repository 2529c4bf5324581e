/*
 * Turns the match's bus topics into the virtual calls that a derived flow implements, and records
 * the outcome in the shared static flags. Awake binds the handlers and OnDestroy unbinds them.
 * Win, draw and lose all go through Finish, which lets one result through and blocks the rest
 * until ResetAll runs.
 */
#include "screens/kit/BaseGameFlow.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace Zendrik::GameFlow {
void BaseGameFlow::Awake() {
    // The flags are shared by every flow; a new world starts with no match.
    static const bool resetRegistered = [] {
        // The static local runs this once per process, so a flow that wakes later does not add the
        // same hook again.
        engine::World::AddResetHook([] { _isLose = _isDraw = _isWin = _isPause = _isEndGame = false; });
        return true;
    }();
    (void)resetRegistered;
    engine::Time::SetTimeScale(1);
    Subscribe(true);
}

void BaseGameFlow::OnDestroy() {
    ResetAll({});
    Subscribe(false);
}

void BaseGameFlow::Subscribe(bool add) {
    const std::pair<const char*, void (BaseGameFlow::*)(const Observer::Payload&)> handlers[] = {
        {kQuitGame, &BaseGameFlow::HeardQuit}, {kWin, &BaseGameFlow::HeardWin},
        {kDraw, &BaseGameFlow::HeardDraw},     {kLose, &BaseGameFlow::HeardLose},
        {kPause, &BaseGameFlow::HeardPause},   {kContinue, &BaseGameFlow::HeardContinue},
    };
    Observer& bus = Observer::Instance();
    for (const auto& [topic, handler] : handlers) {
        // One table serves both directions, so a topic added to it is also unsubscribed in
        // OnDestroy.
        if (add)
            bus.AddObserver(topic, Observer::Bind(this, handler));
        else
            bus.RemoveObserver(topic, Observer::Bind(this, handler));
    }
}

void BaseGameFlow::ResetGame() {
    _isPause = false;
}

void BaseGameFlow::ResetAll(const std::any&) {
    _isLose = false;
    _isDraw = false;
    _isWin = false;
}

void BaseGameFlow::Finish(bool& flag, void (BaseGameFlow::*result)()) {
    ResetGame();
    if (_isDraw || _isWin || _isLose) return;
    // The flag goes up before the virtual call, so OnWin already sees IsWin() as true, and a Lose
    // that arrives during or after it returns above without reaching OnLose.
    flag = true;
    (this->*result)();
}

void BaseGameFlow::HeardQuit(const Observer::Payload&) {
    ResetGame();
    OnQuit();
}

void BaseGameFlow::HeardWin(const Observer::Payload&) {
    Finish(_isWin, &BaseGameFlow::OnWin);
}

void BaseGameFlow::HeardDraw(const Observer::Payload&) {
    Finish(_isDraw, &BaseGameFlow::OnDraw);
}

void BaseGameFlow::HeardLose(const Observer::Payload&) {
    Finish(_isLose, &BaseGameFlow::OnLose);
}

void BaseGameFlow::HeardPause(const Observer::Payload&) {
    _isPause = true;
    engine::Time::SetTimeScale(0);
    engine::Time::SetFixedDeltaTime(0);
}

void BaseGameFlow::HeardContinue(const Observer::Payload&) {
    // OnContinue runs while the pause still holds: IsPause() is true and the time scale is 0 until
    // it returns.
    OnContinue();
    _isPause = false;
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(kNormalFixedStep);
}

}  // namespace Zendrik::GameFlow
