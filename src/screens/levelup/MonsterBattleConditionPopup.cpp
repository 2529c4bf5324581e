/*
 * Uses the base bubble's texts and pop-up, but puts a coin check in front of them.
 */
#include "screens/levelup/MonsterBattleConditionPopup.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

void MonsterBattleConditionPopup::SetContent(int level, const std::string&) {
    const int coinsNeeded = level - 1;
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    // Level 4 needs 3 coins: holding 3 returns here, holding 2 shows the bubble, and so does
    // having no save data.
    if (holder && holder->PlayerLevelLocalData()->data.monsterCoin >= coinsNeeded) return;
    if (levelConditionText) levelConditionText->text = std::to_string(level);
    if (contentText) contentText->text = "x" + std::to_string(coinsNeeded);
    Show();
}
