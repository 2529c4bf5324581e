#pragma once
// A zombie zone: a rectangle of ground around the zone's object where a batch of zombies
// (or soldier enemies) is spawned, wanders and is sent to target points. What starts a
// zone is its object being switched on, and switching it off clears it; the kinds below
// differ in what they do then.
//
//   AutoGenZombieZoneController    a fresh batch that wanders, every time it is switched on
//   SentinelZombieZoneController   a batch that the turret beside it shoots at; the zone
//                                  removes itself 8 s (real time) after it starts
//   RoomZombieZoneController       a batch by the level of the room it stands in, only when
//                                  asked and the player is near
//   SoldierEnemyZoneController     soldiers, only when asked
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "sidegames/zombies/ZombieDice.h"

class Zombie;
class TargetManager;
class ObjectInformationController;

class ZombieZoneController : public engine::Component {
  public:
    static constexpr float kSpawnSeconds = 0.2f;  // scaled, between two zombies of a batch
    static constexpr float kWanderSeconds = 10;   // between two wander steps
    static constexpr float kReuseSpeed = 6;       // metres per second, a batch sent again
    static constexpr float kGizmoHeight = 0.2f;   // where the editor outlines the rectangle

    std::vector<const engine::Blueprint*> zombieBlueprints;
    engine::Vec2 MinMaxZoneX{0};  // relative to the zone (x = low, y = high)
    engine::Vec2 MinMaxZoneZ{0};
    engine::Vec2 MinMaxZombie{2, 10};  // batch size, the upper end exclusive but for a fluke
    std::vector<engine::Ref<engine::GameObject>> zombieTarget;
    int minZombies = 2;
    std::vector<engine::Ref<Zombie>> zombies;

    const std::vector<engine::Ref<Zombie>>& Zombies() const { return zombies; }

    // Spawns a batch when fewer than minZombies live, else sends the batch out again.
    virtual void CreateZombieZone();
    // One zombie at a random point of the rectangle, drawn from the templates, sent to a
    // target when there are any; null without templates.
    virtual Zombie* CreateZombie();
    // Forgets the zombies and destroys every child of the zone.
    void ClearZombieZone();
    // Every live zombie wanders the rectangle, a step every kWanderSeconds.
    void ZombiesMoveAround();
    // Every zombie shows itself and hurries to a target.
    void ZombiesMoveToHuman();
    // Every zombie dies.
    void DestroyZombie();
    int GetZombiesCount();
    void CleanZombieList();

  protected:
    engine::Routine SpawnZombies();
    engine::GameObject* RandomTarget();
    engine::Random& Dice() { return dice_.For(*this); }

  private:
    ZombieDice dice_;
};

class AutoGenZombieZoneController : public ZombieZoneController {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

class SentinelZombieZoneController : public ZombieZoneController {
  public:
    static constexpr float kLifeSeconds = 8;  // real time from its start

    engine::Ref<TargetManager> targetManager;  // the one on this object, on first use

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The base, and the new zombie becomes a target of the turret.
    Zombie* CreateZombie() override;
};

class RoomZombieZoneController : public ZombieZoneController {
  public:
    static constexpr float kIdleDistance = 50;  // metres from the player

    std::vector<const engine::Blueprint*> zombieBlueprintsLV1;
    std::vector<const engine::Blueprint*> zombieBlueprintsLV2;
    std::vector<const engine::Blueprint*> zombieBlueprintsLV3;
    engine::Ref<ObjectInformationController> roomInformationController;  // among the parents

    void CreateZombieZone() override;
};

class SoldierEnemyZoneController : public ZombieZoneController {};
