#pragma once
// Feeds a lobby lineup with guests. It works only once the saved level of its condition
// object reaches `conditionLevel`; it then makes `maxStartSpawn` timed spawns
// kStartSpawnSeconds apart and keeps refilling the line at one guest per
// `delaySpawnTime` (real seconds), resting only while the line holds exactly
// `maxStartSpawn` guests. Every re-sort of the line restarts the refill.
#include <any>
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class NPCLineupController;

class SpawnNPCCustomer : public engine::Component {
  public:
    static constexpr float kStartSpawnSeconds = 1.3f;  // scaled time between the first spawns
    static constexpr float kPresetStartRealSeconds = 1;
    static constexpr float kWalkSpeed = 7;

    int maxStartSpawn = 5;
    engine::Ref<NPCLineupController> lineupController;
    std::vector<const engine::Blueprint*> customerPool;  // guest templates
    std::string conditionId;
    int conditionLevel = 0;
    bool isPassCondition = false;
    float delaySpawnTime = 0.5f;
    bool isSpawned = false;

    void Start() override;
    void OnDestroy() override;

    void CreateCustomer();
    virtual void PostCreateNPC(engine::GameObject& guest) {}
    virtual const engine::Blueprint* GetRandom();

  private:
    void OnLobbyChanged(const std::any& payload);
    void CheckCondition(const std::any& payload);
    engine::Routine TimedSpawns();
};
