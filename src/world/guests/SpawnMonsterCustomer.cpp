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
    return engine::BlueprintLibrary::Load(saves->CustomerGachaLocalData()->GetRandomCustomer());
}
