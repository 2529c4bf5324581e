#include "sidegames/eggs/EggGachaManager.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

void EggGachaManager::StartGacha(EggGachaType type, EndAction endAction) {
    const engine::Blueprint* hatched = nullptr;
    if (type == EggGachaType::CustomerEgg) {
        GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
        LocalData::CustomerGachaLocalData* owned = saves ? saves->CustomerGachaLocalData() : nullptr;
        if (owned) hatched = engine::BlueprintLibrary::Load(owned->GetRandomCustomer());
    }
    // The end action runs on the next frame, as it would after the hatching stage.
    DelayedCall(0, [endAction = std::move(endAction), hatched] {
        if (endAction) endAction(hatched);
    });
}
