#pragma once
// Scene classes that only mark or dress objects of a template:
// - ChangeSprite: a sprite chosen on the template, for whoever swaps an image's picture.
// - ObjectiveQuest: marks the object a quest points at.
// - VIPSlotStateController: a toilet's state holder on the VIP slot, found by its type.
// - ParkingZoneController: a car park's room, found by its type.
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "world/rooms/Room.h"
#include "world/rooms/ToaletStateController.h"

class ChangeSprite : public engine::Component {
  public:
    engine::SpritePtr sprite;
};

class ObjectiveQuest : public engine::Component {};

class VIPSlotStateController : public ToaletStateController {};

class ParkingZoneController : public Room {};
