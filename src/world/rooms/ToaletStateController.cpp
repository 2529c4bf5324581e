/*
 * Switches a stall between its use spot and its refill spot by activating one object and
 * deactivating the other.
 */
#include "world/rooms/ToaletStateController.h"

#include "engine/scene/GameObject.h"
#include "world/rooms/FillToaletDestination.h"
#include "world/rooms/ToaletDestination.h"

void ToaletStateController::Start() {
    character = nullptr;
    ChangeToaletState(true);
}

// Leaves character alone: a caller that also wants the stall free must clear it first, as the two
// methods below do.
void ToaletStateController::ChangeToaletState(bool isNeedFill) {
    isFillState = isNeedFill;
    if (::FillToaletDestination* fill = fillToaletDestination.Get()) fill->gameObject().SetActive(isNeedFill);
    if (::ToaletDestination* use = toaletDestination.Get()) use->gameObject().SetActive(!isNeedFill);
}

void ToaletStateController::ChangeAvailableToalet() {
    character = nullptr;
    ChangeToaletState(false);
}

void ToaletStateController::ChangeFillToalet() {
    character = nullptr;
    ChangeToaletState(true);
}
