#pragma once
// The pay pad of a staff slot ("NPC_1", "NPC_2", ...). Its first purchase hires the staff
// member (a copy of `npc` standing at `positionBuildRoom`), each later one levels it up;
// the price and the condition of every level come from the slot's NPC_Unlock row. The pad
// shows while the condition of the next level holds, and re-tests itself when the object
// that condition waits for changes. What is paid in is saved with the wallet, so neither a
// restart nor a change notice loses a partial payment.
//
// Scene data: `id`, `timerBuild`, `currencyText`, `fill`, `positionBuildRoom`, `npc`,
// `areaUnlock` (the marker around the pad), `txtTitleCleaner` (optional).
#include <memory>

#include "core/data/ProgressionReaders.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "world/progression/UnlockObject.h"

class NpcPosition : public UnlockObject {
  public:
    static constexpr const char* kTutorialSlotId = "NPC_1";
    static constexpr float kLevelNoticeSeconds = 2;  // real time
    static constexpr float kTourFieldOfView = 40;
    static constexpr float kFarFromPadMetres = 15;
    static constexpr float kHandHeight = 4;
    static constexpr float kHandScale = 7.5f;

    engine::Ref<engine::GameObject> positionBuildRoom;
    engine::Ref<engine::Text> txtTitleCleaner;
    const engine::Blueprint* npc = nullptr;
    engine::Ref<engine::GameObject> areaUnlock;
    engine::Ref<engine::GameObject> npcCreated;
    std::shared_ptr<NPCUnlockConfig> data;

    void Start() override;
    void OnDestroy() override;
    void StartChecking(const std::any& checker, CheckCallback callBack) override;
    void OnStopUnlock() override;
    bool UpdateCurrency(int value) override;
    void OnFillCompleted(bool hasEffect) override;
    bool HasUpgrade() override;
    // A change of `payload` (an id): when it is what the next level waits for, the pad is
    // shown or hidden again and its price taken from the record.
    void ChangeObjectInformation(const Observer::Payload& payload) override;
    // Makes the staff member at the slot.
    virtual void OnCreateNpc();

    void LoadSaveData();
    // The tutorial's staff step: the hand over the first slot while its pad shows.
    void ChangeTutorialIndex(const Observer::Payload& payload);
    // The price of the next level, what is paid of it, and the level title.
    void OnUpgradeRoomInfo();

  protected:
    // Shows the pad when the next level's condition holds; hides it once the slot is full.
    void TestCondition(bool tourWhenShown);

  private:
    void ShowPad(bool shown);
    void ShowTutorialHand();
    int ConditionCount() const;
};
