/*
 * Keeps a cached list of toilet blocks and picks stalls from it by distance. The list is rebuilt
 * by a search of the whole scene, either on an ADD_SLOT_ROOM notice or when a read finds no live
 * block in it. Reads in between use the cached references, which can go empty one by one and are
 * skipped.
 */
#include "world/rooms/SlotMachineManagerController.h"

#include <algorithm>

#include "core/bus/ObserverKey.h"
#include "engine/scene/World.h"
#include "world/rooms/ToaletController.h"
#include "world/rooms/ToaletStateController.h"

void SlotMachineManagerController::Start() {
    Observer::Instance().AddObserver(ObserverKey::ADD_SLOT_ROOM,
                                     Observer::Bind(this, &SlotMachineManagerController::ChangeSlotMachine));
}

void SlotMachineManagerController::OnDestroy() {
    Observer::Instance().RemoveObserver(
        ObserverKey::ADD_SLOT_ROOM, Observer::Bind(this, &SlotMachineManagerController::ChangeSlotMachine));
}

void SlotMachineManagerController::ChangeSlotMachine(const Observer::Payload&) {
    // Cleared first, since each notice searches the whole scene again and would otherwise list the
    // known blocks twice.
    controllers.clear();
    for (ToaletController* block : engine::World::Current()->FindObjectsOfType<ToaletController>())
        controllers.emplace_back(block);
}

void SlotMachineManagerController::TakeBlocksWhenEmpty() {
    // True both for a list with no entries and for one whose references have all gone empty. One
    // live block is enough to skip the search.
    const bool empty = std::none_of(controllers.begin(), controllers.end(),
                                    [](const engine::Ref<ToaletController>& block) { return bool(block); });
    if (empty) ChangeSlotMachine({});
}

const std::vector<engine::Ref<ToaletController>>& SlotMachineManagerController::SlotMachines() {
    TakeBlocksWhenEmpty();
    return controllers;
}

ToaletStateController* SlotMachineManagerController::GetNearSlotMachine(const engine::GameObject& target,
                                                                        const NPCCharacter* npc) {
    TakeBlocksWhenEmpty();
    const engine::Vec3 from = target.transform().position();
    ToaletStateController* best = nullptr;
    float bestDistance = 0;
    for (const engine::Ref<ToaletController>& ref : controllers) {
        const ToaletController* block = ref.Get();
        if (!block) continue;
        for (const engine::Ref<ToaletStateController>& stallRef : block->toaletControllers) {
            ToaletStateController* stall = stallRef.Get();
            if (!stall || !stall->isFillState) continue;
            // A stall claimed by the asking character stays eligible, so asking again can return
            // its own stall. With a null npc only unclaimed stalls pass.
            if (stall->Character() && stall->Character() != npc) continue;
            const float distance = glm::distance(stall->transform().position(), from);
            // The test on best lets the first candidate in although bestDistance starts at 0. For
            // distances 5, 3, 3 the second stall replaces the first and the third is skipped,
            // which keeps the earlier one on a tie.
            if (best && distance >= bestDistance) continue;
            best = stall;
            bestDistance = distance;
        }
    }
    return best;
}
