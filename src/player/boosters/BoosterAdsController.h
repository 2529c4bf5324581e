#pragma once
// Starts the booster spawners: a second after start, on every change of object progress
// and when the tutorial moves on, the rows that have become eligible are added, and every
// spawner but the VIP's that has no pick-up starts its cycle; nothing starts before the
// tutorial is over. It also says where a new pick-up goes: the free
// spawn point nearest the player.
#include <vector>

#include "core/bus/Observer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

class BoosterItemController;
class BoosterPositionController;
class CharactersEquipment;

class BoosterAdsController : public engine::Component {
  public:
    static constexpr float kFirstSpawnSeconds = 1;  // scaled time

    engine::Ref<CharactersEquipment> charactersEquipment;
    std::vector<engine::Ref<BoosterItemController>> lstBoosterItemControllers;
    engine::Ref<BoosterPositionController> boosterPositionController;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnSpawnItemAds(const Observer::Payload& payload);
    engine::Vec3 GetDirectionSpawnItemAds();

  private:
    engine::Routine FirstSpawn();
};
