#pragma once
// One toilet stall. It is either usable (its use spot shown) or waiting for supplies (its
// refill spot shown); a new stall starts waiting. `character` is the guest walking to or
// using the stall, or the staff member who claimed its refill; nobody else is sent to a
// stall while it is set.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/states/NPCCharacter.h"

class DoorController;
class FillToaletDestination;
class ToaletDestination;

class ToaletStateController : public engine::Component {
  public:
    engine::Ref<::FillToaletDestination> fillToaletDestination;
    engine::Ref<::ToaletDestination> toaletDestination;
    engine::Ref<NPCCharacter> character;
    engine::Ref<::DoorController> doorController;
    bool isFillState = false;

    void Start() override;
    // Shows the refill spot when isNeedFill, the use spot otherwise.
    void ChangeToaletState(bool isNeedFill);
    // Frees the stall and makes it usable, or frees it and waits for supplies.
    void ChangeAvailableToalet();
    void ChangeFillToalet();
    void AsignCharacter(NPCCharacter* who) { character = who; }

    ::FillToaletDestination* FillToaletDestination() const { return fillToaletDestination.Get(); }
    ::ToaletDestination* ToaletDestination() const { return toaletDestination.Get(); }
    NPCCharacter* Character() const { return character.Get(); }
    ::DoorController* DoorController() const { return doorController.Get(); }
    bool IsFree() const { return !character.Get(); }
};
