/*
 * Unpacks collect and drop messages and keeps the carried items as a stack. Messages of another
 * type, or with a null pointer inside, are ignored.
 */
#include "player/controller/CartCharacters.h"

#include "engine/scene/World.h"

void CartCharacters::OnCallHandler(const std::any& data) {
    const auto* info = std::any_cast<InfoItemCallBack>(&data);
    if (!info) return;
    if (info->type == ActivitiesItem::Collect) {
        // The cast matches the exact stored type, so the sender must store an ObjectItem*, not a
        // pointer to a derived or base class.
        if (auto* const* item = std::any_cast<ObjectItem*>(&info->data); item && *item) OnCollect(**item);
    } else if (info->type == ActivitiesItem::Drop) {
        if (auto* const* target = std::any_cast<engine::GameObject*>(&info->data); target && *target)
            OnDrop(**target);
    }
}

void CartCharacters::OnCollect(ObjectItem& item) {
    if (Count() >= maxContent) {
        engine::Destroy(&item.gameObject());
        return;
    }
    lstObjectCollect.emplace_back(&item);
    engine::Vec3 at = item.transform().position();
    // The new item is already counted here, so the first is raised by 0.5 and the third by 1.5.
    at.y += kStackStep * static_cast<float>(Count());
    item.transform().SetPosition(at);
    item.UpdateCubePosition(&transform(), true);
}

void CartCharacters::OnDrop(engine::GameObject& target) {
    while (!lstObjectCollect.empty() && !lstObjectCollect.back()) lstObjectCollect.pop_back();
    if (lstObjectCollect.empty()) return;
    ObjectItem* top = lstObjectCollect.back().Get();
    lstObjectCollect.pop_back();
    top->UpdateCubePosition(&target.transform(), true);
}
