#include "world/rooms/RoomDecorator.h"

#include "engine/tween/Tweens.h"
#include "world/rooms/TableController.h"

namespace {

std::vector<TrashController*> PiecesOf(engine::GameObject* interior) {
    std::vector<TrashController*> pieces;
    if (!interior) return pieces;
    for (TableController* table : interior->GetComponentsInChildren<TableController>(true))
        for (const engine::Ref<TrashController>& piece : table->trashInsideTable)
            if (TrashController* live = piece.Get()) pieces.push_back(live);
    return pieces;
}

}  // namespace

void RoomDecorator::OnDirtyTable() {
    for (TrashController* piece : PiecesOf(roomCurrent.Get())) piece->SetDirty(true);
}

void RoomDecorator::CleanTrash(CleanType type) {
    for (TrashController* piece : PiecesOf(roomCurrent.Get()))
        if (piece->typeTrash == type) piece->SetDirty(false);
}

void RoomDecorator::ShowRoomBroken() {
    if (engine::GameObject* broken = roomBroken.Get()) {
        broken->SetActive(true);
        engine::Tweens::Scale(broken->transform(), 1.0f, kBrokenGrowSeconds);
    }
    if (engine::GameObject* current = roomCurrent.Get())
        engine::Tweens::Scale(current->transform(), 0.0f, kBrokenShrinkSeconds);
}

void RoomDecorator::HideRoomBroken() {
    if (engine::GameObject* broken = roomBroken.Get())
        engine::Tweens::Scale(broken->transform(), 0.0f, kBrokenShrinkSeconds)
            .OnComplete([shown = engine::Ref<engine::GameObject>(broken)] {
                if (engine::GameObject* live = shown.Get()) live->SetActive(false);
            });
    if (engine::GameObject* current = roomCurrent.Get())
        engine::Tweens::Scale(current->transform(), 1.0f, kBrokenGrowSeconds);
}
