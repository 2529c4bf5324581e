/*
 * Switches between a piece of trash and the objects that replace it.
 */
#include "world/rooms/TableController.h"

void TrashController::SetDirty(bool dirty) {
    gameObject().SetActive(dirty);
    for (const engine::Ref<engine::GameObject>& tidy : cleanObjects)
        if (engine::GameObject* shown = tidy.Get()) shown->SetActive(!dirty);
}
