#include "player/controller/MainCharactersStateManager.h"

#include "engine/scene/World.h"

bool MainCharactersStateManager::isStopMove = false;

namespace {

const bool resetHookAdded = [] {
    engine::World::AddResetHook([] { MainCharactersStateManager::SetIsStopMove(false); });
    return true;
}();

}  // namespace
