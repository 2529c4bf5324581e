/*
 * Chooses the sprite afresh from the saved level on each call, so a level gained while disabled
 * shows at the next enable.
 */
#include "screens/levelup/LevelUpIconController.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

void LevelUpIconController::Start() {
    ChangeIcon();
}

void LevelUpIconController::OnEnable() {
    ChangeIcon();
}

void LevelUpIconController::ChangeIcon() {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    if (!holder || !icon) return;
    const int level = holder->PlayerLevelLocalData()->GetCurrentLevel();
    // The size becomes an int before the subtraction, so an empty list gives -1 and not a huge
    // unsigned number.
    const int index = std::min(level - 2, static_cast<int>(iconList.size()) - 1);
    if (index < 0) return;
    icon->sprite = iconList[static_cast<size_t>(index)];
}
