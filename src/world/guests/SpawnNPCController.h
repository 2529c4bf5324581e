#pragma once
// The car spawner at the start of the car park's line. Once the saved level of its
// condition object reaches `conditionLevel` (or `isPassCondition` is set on the scene), it
// sends `maxStartSpawn` cars, the first after kFirstCarSeconds and then one every
// kCarIntervalSeconds (scaled time). Afterwards the booth asks for a car on
// "AddCarToLine" each time one has left; no car is added while the line already holds
// `maxStartSpawn`.
#include <any>
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Customer;
class NPCLineupController;

class SpawnNPCController : public engine::Component {
  public:
    static constexpr float kFirstCarSeconds = 1;
    static constexpr float kCarIntervalSeconds = 30;
    static constexpr float kDriveSpeed = 10;  // metres a second, up to the line

    int maxStartSpawn = 5;
    engine::Ref<NPCLineupController> lineupController;   // the car line
    std::vector<const engine::Blueprint*> customerPool;  // car templates, each with a Customer
    std::string conditionId;
    int conditionLevel = 0;
    bool isPassCondition = false;

    void Start() override;
    void OnDestroy() override;

    void StartSpawn();
    void Spawn(int max);
    // Starts the cars once the condition holds; the payload is not read.
    void CheckCondition(const std::any& payload);
    // One car at the spawner, unless the line is full or the condition has not passed.
    void CreateCustomer(const std::any& payload);
    void CompletedCreateCustomer(Customer* car);

  private:
    engine::Routine StartCreateCustomerIntoLobby(int max);
};
