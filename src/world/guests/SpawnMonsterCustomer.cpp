#include "world/guests/SpawnMonsterCustomer.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "world/states/NPCLayState.h"

void SpawnMonsterCustomer::PostCreateNPC(engine::GameObject& guest) {
    if (auto* lay = guest.GetComponentInChildren<NPCLayState>(true)) lay->ChangeModel(0);
}

const engine::Blueprint* SpawnMonsterCustomer::GetRandom() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves || !saves->CustomerGachaLocalData()) return SpawnNPCCustomer::GetRandom();
    const std::string path = saves->CustomerGachaLocalData()->GetRandomCustomer();
    // An owned kind with no template (an unknown id in an old save) falls back to the pool.
    if (const engine::Blueprint* guest = path.empty() ? nullptr : engine::BlueprintLibrary::Load(path))
        return guest;
    return SpawnNPCCustomer::GetRandom();
}
