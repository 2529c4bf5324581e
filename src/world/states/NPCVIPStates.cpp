/*
 * Throws the VIP's bills from a routine that Enter starts and Exit ends, so the two have to stay
 * paired. Throw keeps its start time and count as locals, so each entry counts afresh.
 */
#include "world/states/NPCVIPStates.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "world/money/CurrencyStackingController.h"
#include "world/money/MoneyManager.h"

void NPCVIPThrowingState::StartThrowing() {
    StartRoutine(Throw());
}

void NPCVIPThrowingState::StopThrowing() {
    StopAllRoutines();
}

engine::Routine NPCVIPThrowingState::Throw() {
    // Counted against the scaled clock, so that a frame longer than the interval throws
    // the bills it is owed rather than slowing the rate down.
    const double start = engine::Time::time();
    long thrown = 0;
    for (;;) {
        // With every_ at 0.2 and 0.5 s gone, 2.5 is cut to 2, plus the bill thrown at once: 3 due.
        // The 1e-6 keeps a quotient rounded to just under a whole number from holding its bill
        // back a pass.
        const long due = static_cast<long>((engine::Time::time() - start) / every_ + 1e-6) + 1;
        for (; thrown < due; ++thrown) {
            MoneyManager* money = SingletonSceneScript<MoneyManager>::TryInstance();
            // With the manager or the stack missing, the bill still counts as thrown and is not
            // made up later.
            if (CurrencyStackingController* stack = currencyStackingController.Get(); money && stack)
                money->CreateMoney(bill_, transform().position(), *stack);
        }
        co_await engine::Seconds(every_);
    }
}

void NPCVIPLayState::Enter() {
    if (engine::GameObject* lifted = model.Get())
        engine::Tweens::LocalMove(lifted->transform(), offset, kModelTweenSeconds);
    StartThrowing();
}

void NPCVIPLayState::Exit() {
    if (engine::GameObject* lifted = model.Get())
        engine::Tweens::LocalMove(lifted->transform(), engine::Vec3(0), kModelTweenSeconds);
    StopThrowing();
}

void NPCVIPWalkingState::Enter() {
    isMovement = true;
    StartThrowing();
}

void NPCVIPWalkingState::Exit() {
    isMovement = false;
    StopThrowing();
}
