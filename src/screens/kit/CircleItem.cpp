/*
 * Looks from its own position along lookAtZ at every update, which cancels the ring's turn, and
 * then checks for a press.
 */
#include "screens/kit/CircleItem.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "screens/kit/WorldPress.h"

namespace Base::UI {

void CircleItem::Update() {
    transform().LookAt(transform().position() + lookAtZ);
    if (kit::PressedThisFrame(gameObject())) OnClickItem();
}

void CircleItem::OnClickItem() {
    engine::log::Info("OnClickItem");
}

}  // namespace Base::UI
