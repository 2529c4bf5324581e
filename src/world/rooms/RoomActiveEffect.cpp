/*
 * Shows or hides listed nodes, one or all, and fits their scale to the decorator's on the way.
 */
#include "world/rooms/RoomActiveEffect.h"

#include "world/rooms/RoomDecorator.h"

void RoomActiveEffect::ChangeObjectState(bool active) {
    for (size_t i = 0; i < sceneNodes.size(); ++i) Switch(i, active);
}

void RoomActiveEffect::ChangeObjectState(size_t index, bool active) {
    if (index < sceneNodes.size()) Switch(index, active);
}

void RoomActiveEffect::Switch(size_t index, bool active) {
    engine::GameObject* node = sceneNodes[index].Get();
    if (!node) return;
    if (!roomDecorator) roomDecorator = gameObject().GetComponentInParent<RoomDecorator>();
    if (originalScales_.size() < sceneNodes.size()) {
        originalScales_.resize(sceneNodes.size(), engine::Vec3(1));
        scaleTaken_.resize(sceneNodes.size(), false);
    }
    if (!scaleTaken_[index]) {
        // Taken once per node, before the first scaling. Read again each time, a node of scale 1
        // under a decorator of scale 2 would grow to 2, then 4.
        originalScales_[index] = node->transform().localScale();
        scaleTaken_[index] = true;
    }
    if (const RoomDecorator* decorator = roomDecorator.Get())
        node->transform().SetLocalScale(originalScales_[index] * decorator->transform().localScale());
    node->SetActive(active);
}
