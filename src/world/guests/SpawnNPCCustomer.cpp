#include "world/guests/SpawnNPCCustomer.h"

#include "core/bus/ObjectPool.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/scene/World.h"
#include "world/guests/Customer.h"
#include "world/guests/NPCLineupController.h"

void SpawnNPCCustomer::Start() {
    if (isPassCondition) {
        DelayedCall(kPresetStartRealSeconds, [this] { StartRoutine(TimedSpawns()); });
    } else {
        CheckCondition({});
    }
    Observer::Instance().AddObserver(ObserverKey::ADD_CUSTOMER_TO_LOBBY,
                                     Observer::Bind(this, &SpawnNPCCustomer::OnLobbyChanged));
    Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                     Observer::Bind(this, &SpawnNPCCustomer::CheckCondition));
}

void SpawnNPCCustomer::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::ADD_CUSTOMER_TO_LOBBY,
                                        Observer::Bind(this, &SpawnNPCCustomer::OnLobbyChanged));
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                        Observer::Bind(this, &SpawnNPCCustomer::CheckCondition));
}

void SpawnNPCCustomer::OnLobbyChanged(const std::any&) {
    CreateCustomer();
}

void SpawnNPCCustomer::CheckCondition(const std::any&) {
    if (isPassCondition) return;
    GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
    if (!saves || !saves->ObjectInformationLocalData()) return;
    if (saves->ObjectInformationLocalData()->GetObjectInformation(conditionId).level < conditionLevel) return;
    isPassCondition = true;
    StartRoutine(TimedSpawns());
}

engine::Routine SpawnNPCCustomer::TimedSpawns() {
    for (int i = 0; i < maxStartSpawn; ++i) {
        co_await engine::Seconds(kStartSpawnSeconds);
        CreateCustomer();
    }
}

const engine::Blueprint* SpawnNPCCustomer::GetRandom() {
    if (customerPool.empty()) return nullptr;
    const int pick = engine::World::Current()->random().Range(0, static_cast<int>(customerPool.size()));
    return customerPool[static_cast<size_t>(pick)];
}

void SpawnNPCCustomer::CreateCustomer() {
    NPCLineupController* lineup = lineupController.Get();
    if (!lineup || lineup->GetNPCOnLineUp() == maxStartSpawn || !isPassCondition || isSpawned) return;
    isSpawned = true;
    DelayedCall(delaySpawnTime, [this] {
        isSpawned = false;
        CreateCustomer();
    });
    const engine::Blueprint* pick = GetRandom();
    ObjectPool* pool = SingletonSceneScript<ObjectPool>::Instance();
    if (!pick || !pool) return;
    engine::GameObject* guest = pool->GetObjectNotParent(pick->name, *pick);
    if (!guest) return;
    guest->transform().SetPosition(transform().position());
    guest->SetActive(true);
    PostCreateNPC(*guest);
    lineup->AddToLineup(guest->GetComponent<Customer>(), ObjectState::Move, ObjectState::Idle, kWalkSpeed);
}
