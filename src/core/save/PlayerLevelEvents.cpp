#include "core/save/PlayerLevelEvents.h"

#include "engine/base/Log.h"

void PlayerLevelEvents::OnLevelUp(int newLevel) {
    engine::log::Info("Player level {}", newLevel);
}
