#pragma once
// Binds a scene object by id ("Room_2", "WC_1", "NPC_1", "AREA_2") to its saved progress
// record. Level 0 (or no record, -1) means locked, 1 unlocked, higher levels upgrades.
// Listeners of the condition event hear when CheckUpgradeCondition changes its answer;
// the answer is tested again on every CHANGE_OBJECT_INFORMATION notice.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/Observer.h"
#include "core/save/ObjectInformationLocalData.h"
#include "engine/scene/Component.h"

class ObjectInformationController : public engine::Component {
  public:
    using ConditionListener = std::function<void()>;

    std::string id;

    const std::string& ID() const { return id; }
    int Level() const { return level; }

    // Takes the record of `newId`, copies its level as it is (-1 without a record) and tests
    // the condition.
    virtual void Setup(const std::string& newId);
    void Start() override;
    void OnDestroy() override;
    // A notice that some object's level changed (the payload, an id, is not compared).
    virtual void ChangeObjectInformation(const Observer::Payload& payload);
    virtual bool CheckUpgradeCondition() { return false; }
    virtual int GetCurrencyNeed() { return 1111; }
    virtual int GetExp() { return 0; }

    const ObjectInformationSaveData& GetData() const { return saveData; }
    // Listeners are known by their owner, which removes what it added.
    void AddHasConditionListener(const void* owner, ConditionListener listener);
    void RemoveConditionListener(const void* owner);
    // Saves `newLevel` with no cash paid towards the next and announces the id 2 s later
    // (real time).
    void SetLevel(int newLevel);
    // Saves the record as given; no notice.
    void SaveData(const ObjectInformationSaveData& record);

  protected:
    // The save holder's progress records; null outside a game (then nothing is saved).
    static ::ObjectInformationLocalData* Records();
    // Re-reads the record of `id` from the save holder.
    void ReloadSaveData();

    int level = 0;
    ObjectInformationSaveData saveData;
    bool hasUpgrade = false;
    std::vector<std::pair<const void*, ConditionListener>> changeConditionEvent;
};
