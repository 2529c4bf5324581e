#pragma once
// Where things stand in a guest room, shared by the room and by every interior look so
// that a new look never moves the bed out from under its spot. Room-local units: the room
// is centred on its origin, its floor at y = 0, the back wall at +z and the doorway in the
// middle of the front (-z) side, facing the camera. The walking route runs from the doorway
// to the bed spot at the foot of the bed; nothing tall stands in it.
#include <array>

#include "engine/base/Math.h"

namespace content::room {

constexpr engine::Vec2 kSize{7, 7};
constexpr float kDoorWidth = 1.6f;

constexpr engine::Vec3 kBed{-1.55f, 0, 1.75f};
constexpr engine::Vec3 kBedSpot{-1.55f, 0, -0.2f};      // where the guest walks to
constexpr engine::Vec3 kLiePoint{-1.55f, 0.72f, 1.9f};  // where the guest lies
constexpr engine::Vec3 kNightstand{0.05f, 0, 2.95f};
constexpr engine::Vec3 kTable{2.05f, 0, 0.95f};
constexpr float kTableHeight = 0.75f;
constexpr engine::Vec3 kSpecialSpot{-2.5f, 0, -0.75f};
constexpr engine::Vec3 kCashStack{1.95f, 0, -2.85f};  // the middle of the stack's pallet
constexpr engine::Vec3 kSign{-1.35f, 0, -3.75f};      // outside, beside the doorway
constexpr engine::Vec3 kBilliard{1.65f, 0, -1.2f};
constexpr engine::Vec2 kBilliardSize{2.3f, 1.3f};

// The four pieces of mess, by clean type: the dishes on the table, paper by the bed, a
// puddle in front and clothes by the left wall. A level-1 room uses the first three.
constexpr int kTrashCount = 4;
constexpr std::array<engine::Vec3, kTrashCount> kTrash{
    engine::Vec3{2.05f, kTableHeight, 0.95f}, engine::Vec3{0.7f, 0, 1.55f}, engine::Vec3{0.2f, 0, -2.2f},
    engine::Vec3{-2.55f, 0, -2.35f}};
// Where a cleaner stands for each piece, and which way it faces (degrees about y).
constexpr std::array<engine::Vec3, kTrashCount> kCleanSpots{
    engine::Vec3{2.05f, 0, -0.05f}, engine::Vec3{0.7f, 0, 1.55f}, engine::Vec3{0.2f, 0, -2.2f},
    engine::Vec3{-2.55f, 0, -2.35f}};
constexpr std::array<float, kTrashCount> kCleanFacing{0, 0, 0, -90};

}  // namespace content::room
