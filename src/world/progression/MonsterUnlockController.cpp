/*
 * Hands out the guest kind that belongs to the player's current level. Start and the experience
 * notice share one method, which may run any number of times because it checks ownership before
 * adding.
 */
#include "world/progression/MonsterUnlockController.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/ProgressionReaders.h"
#include "core/save/GameDataController.h"

void MonsterUnlockController::Start() {
    Observer::Instance().AddObserver(ObserverKey::ADD_EXP,
                                     Observer::Bind(this, &MonsterUnlockController::ChangeLevel));
    // Covers a level that was reached before this component began listening.
    ChangeLevel({});
}

void MonsterUnlockController::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::ADD_EXP,
                                        Observer::Bind(this, &MonsterUnlockController::ChangeLevel));
}

void MonsterUnlockController::ChangeLevel(const Observer::Payload&) {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    if (!holder) return;
    std::shared_ptr<PlayerLevelConfig> row = holder->PlayerLevelLocalData()->GetCurrentLevelConfig();
    if (!row || row->newCustomerID.empty()) return;
    auto* owned = holder->CustomerGachaLocalData();
    // Many gains can fall within one level, and without this test each of them would add the same
    // guest again.
    if (owned->CheckExistsCustomer(row->newCustomerID)) return;
    owned->AddMonster(row->newCustomerID);
}
