#pragma once
// The inn's one special request at a time. A guest who reaches its bed while no request is
// pending asks for something instead of sleeping (the bed calls HasSpecialRequest(true));
// the HUD button lights up until the request has been answered. Once a request has ended,
// kSpecialRequestSeconds of real time pass before the next one may start.
//
// Requests are blocked until a request type is in the pool: "SP_1" joins once "Room_4" is
// unlocked. Neither the pool nor the pause is saved.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/bus/Observer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/guests/SpecialRequestEnum.h"

class Customer;
class TimingObjectiveDestination;

class SpecialRequestManager : public engine::Component {
  public:
    static constexpr const char* kFirstRequestRoom = "Room_4";

    static constexpr float kMonsterCoinEffectSeconds = 2;

    float specialRequestTime = 180;  // seconds of real time between two requests
    // A request runs or the pause is on; true from the start until a type enters the pool.
    bool hasSpecialRequest = true;
    std::vector<std::string> specialRequestPool;
    std::string currentSpecialRequest;
    engine::Ref<Customer> currentSpecialObj;
    // The HUD button: shown while a request waits for the player.
    engine::Ref<engine::GameObject> specialRequestButton;
    const engine::Blueprint* monsterCoinEffect = nullptr;
    // The pick-up spot of each request type, when the scene has one.
    std::unordered_map<std::string, engine::Ref<TimingObjectiveDestination>> specialObjectLoaders;

    void Start() override;
    void OnDestroy() override;

    bool HasSpecialRequest() const { return hasSpecialRequest; }
    // True draws the current request first; the HUD button follows the flag.
    void HasSpecialRequest(bool value);
    const std::string& CurrentSpecialRequest() const { return currentSpecialRequest; }
    Customer* CurrentSpecialObj() const { return currentSpecialObj.Get(); }
    // A uniformly random entry of the pool ("SP_1" when it is empty).
    void ChangeCurrentSpecialRequest();
    // The request is over: the button goes off, and the next may start after the pause.
    void ChangeSpecialRequest();
    void InitSpecialObjectLoaderDestination(const Observer::Payload& payload);
    // Adds the type once the object's saved level is above 0; the first request may start.
    void AddSpecialRequestPool(const std::string& objectId, SpecialRequestEnum type);
    void AddSpecialRequestType(const std::string& name);
    TimingObjectiveDestination* GetCurrentSpecialObjectLoaderDestination() const;
    void ShowMonsterCoinEffect(const engine::Vec3& position);

  private:
    void ChangeButtonState();
};
