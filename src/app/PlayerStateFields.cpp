#include "app/PlayerStateFields.h"

#include "app/StateProbe.h"
#include "player/controller/MainCharactersStateManager.h"

namespace app {

void RegisterPlayerStateFields() {
    RegisterStateField("frozen", [] { return MainCharactersStateManager::IsStopMove() ? "true" : "false"; });
}

}  // namespace app
