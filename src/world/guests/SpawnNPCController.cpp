#include "world/guests/SpawnNPCController.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/guests/Customer.h"
#include "world/guests/NPCLineupController.h"

void SpawnNPCController::Start() {
    if (isPassCondition) {
        StartRoutine(StartCreateCustomerIntoLobby(maxStartSpawn));
    } else {
        CheckCondition({});
    }
    Observer::Instance().AddObserver(ObserverKey::ADD_CAR_TO_LINE,
                                     Observer::Bind(this, &SpawnNPCController::CreateCustomer));
    Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                     Observer::Bind(this, &SpawnNPCController::CheckCondition));
}

void SpawnNPCController::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::ADD_CAR_TO_LINE,
                                        Observer::Bind(this, &SpawnNPCController::CreateCustomer));
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                        Observer::Bind(this, &SpawnNPCController::CheckCondition));
}

void SpawnNPCController::StartSpawn() {
    StartRoutine(StartCreateCustomerIntoLobby(maxStartSpawn));
}

void SpawnNPCController::Spawn(int max) {
    StartRoutine(StartCreateCustomerIntoLobby(max));
}

void SpawnNPCController::CheckCondition(const std::any&) {
    if (isPassCondition) return;
    GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
    if (!saves || !saves->ObjectInformationLocalData()) return;
    if (saves->ObjectInformationLocalData()->GetObjectInformation(conditionId).level < conditionLevel) return;
    isPassCondition = true;
    StartRoutine(StartCreateCustomerIntoLobby(maxStartSpawn));
}

engine::Routine SpawnNPCController::StartCreateCustomerIntoLobby(int max) {
    co_await engine::Seconds(kFirstCarSeconds);
    for (int i = 0; i < max; ++i) {
        CreateCustomer({});
        co_await engine::Seconds(kCarIntervalSeconds);
    }
}

void SpawnNPCController::CreateCustomer(const std::any&) {
    NPCLineupController* line = lineupController.Get();
    if (!line || !isPassCondition || customerPool.empty()) return;
    if (line->GetNPCOnLineUp() >= maxStartSpawn) return;
    const int pick = engine::World::Current()->random().Range(0, static_cast<int>(customerPool.size()));
    const engine::Blueprint* blueprint = customerPool[static_cast<size_t>(pick)];
    if (!blueprint) return;
    engine::GameObject* car =
        engine::World::Current()->Instantiate(*blueprint, transform().position(), transform().rotation());
    car->SetActive(true);
    CompletedCreateCustomer(car->GetComponent<Customer>());
}

void SpawnNPCController::CompletedCreateCustomer(Customer* car) {
    if (NPCLineupController* line = lineupController.Get())
        line->AddToLineup(car, ObjectState::Move, ObjectState::Idle, kDriveSpeed);
}
