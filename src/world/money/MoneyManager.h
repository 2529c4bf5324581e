#pragma once
// Makes cash bills and turns collected ones into wallet money. The one scene instance is
// reached with SingletonSceneScript<MoneyManager>.
//
// CreateMoney(amount, position) is the only way a bill's cash reaches the wallet; with a
// stack it makes a bill worth `amount` and hands it to the stack. The cash sound plays
// at most once per kSoundLockSeconds (scaled time), so a whole column sounds once.
#include "engine/base/Math.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class CurrencyStackingController;

class MoneyManager : public engine::Component {
  public:
    static constexpr float kSoundLockSeconds = 0.1f;

    const engine::Blueprint* moneyCurrencyBlueprint = nullptr;  // the bill
    float soundEffectLockTime = kSoundLockSeconds;
    bool isSoundPlaying = false;

    // Adds to the cash record, saved and announced; the position is where the cash came from.
    void CreateMoney(int amount, const engine::Vec3& position);
    // A bill worth `amount` at `position`, onto `stack`. Returns it (null without a template).
    engine::GameObject* CreateMoney(int amount, const engine::Vec3& position,
                                    CurrencyStackingController& stack);
    void PlayCashSound();
};
