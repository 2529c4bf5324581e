/*
 * Listens for progress and tutorial changes and passes each one on as a request to the spawners to
 * begin their cycles. The topic's payload is ignored, so the delayed first call can send an empty
 * one. The spawners call back here for a position while they create a pick-up.
 */
#include "player/boosters/BoosterAdsController.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/scene/World.h"
#include "player/boosters/BoosterItemController.h"
#include "player/boosters/BoosterPositionController.h"
#include "player/controller/CharactersEquipment.h"
#include "screens/tutorial/TutorialIndexEnum.h"

void BoosterAdsController::Awake() {
    for (const char* topic : {ObserverKey::CHANGE_OBJECT_INFORMATION, ObserverKey::CHANGE_TUTORIAL_INDEX})
        Observer::Instance().AddObserver(topic, Observer::Bind(this, &BoosterAdsController::OnSpawnItemAds));
}

// Must name the same topics and the same handler as Awake, or a subscription would outlast this
// component.
void BoosterAdsController::OnDestroy() {
    for (const char* topic : {ObserverKey::CHANGE_OBJECT_INFORMATION, ObserverKey::CHANGE_TUTORIAL_INDEX})
        Observer::Instance().RemoveObserver(topic,
                                            Observer::Bind(this, &BoosterAdsController::OnSpawnItemAds));
}

void BoosterAdsController::Start() {
    StartRoutine(FirstSpawn());
}

engine::Routine BoosterAdsController::FirstSpawn() {
    co_await engine::Seconds(kFirstSpawnSeconds);
    OnSpawnItemAds({});
}

void BoosterAdsController::OnSpawnItemAds(const Observer::Payload&) {
    // No offer interrupts the tutorial.
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves || saves->TutorialLocalData()->GetTutorialIndex() < kTutorialFinished) return;
    auto* tables = SingletonSceneScript<DataConfigLoader>::Instance();
    // Runs before the loop because InitItem reads its rows from this loader.
    if (tables && tables->BoosterRemoteLoader()) tables->BoosterRemoteLoader()->CheckConfig();
    // Repeated calls are expected: InitItem returns early while its spawner still has a pick-up.
    for (const engine::Ref<BoosterItemController>& spawner : lstBoosterItemControllers)
        if (BoosterItemController* live = spawner.Get(); live && live->Type() != 3) live->InitItem(this);
}

engine::Vec3 BoosterAdsController::GetDirectionSpawnItemAds() {
    // Looked up on first need and kept; an empty reference triggers a new search.
    if (!boosterPositionController)
        boosterPositionController = engine::World::Current()->FindObjectOfType<BoosterPositionController>();
    BoosterPositionController* positions = boosterPositionController.Get();
    if (!positions) return BoosterPositionController::kNoPosition;
    // Without a player reference, distance is measured from this object.
    const engine::Vec3 target =
        charactersEquipment ? charactersEquipment->transform().position() : transform().position();
    return positions->GetPositionFreeNearest(engine::World::Current()->FindObjectsOfType<BoosterItem>(),
                                             target);
}
