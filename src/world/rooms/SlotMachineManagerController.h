#pragma once
// The scene's list of toilet blocks, refreshed whenever a block opens (ADD_SLOT_ROOM).
// Cleaning staff ask it for the nearest stall waiting for supplies. Asked while its list is
// still empty (before the first block's notice, which comes 2 s after the block starts), it
// takes the blocks already in the scene, so that nobody reading it then finds no block.
#include <vector>

#include "core/bus/Observer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/states/NPCCharacter.h"

class ToaletController;
class ToaletStateController;

class SlotMachineManagerController : public engine::Component {
  public:
    std::vector<engine::Ref<ToaletController>> controllers;

    void Start() override;
    void OnDestroy() override;
    // Takes every toilet block in the scene.
    void ChangeSlotMachine(const Observer::Payload& payload);
    // The stall in fill state, unclaimed or claimed by npc, nearest to target (straight
    // line); the earlier block, then the earlier stall, on a tie. None without one.
    ToaletStateController* GetNearSlotMachine(const engine::GameObject& target, const NPCCharacter* npc);

    const std::vector<engine::Ref<ToaletController>>& SlotMachines();

  private:
    void TakeBlocksWhenEmpty();
};
