#pragma once
// The plan's rows for the side rooms that earn without beds, each a slot bought once:
//
//   {"kind": "Parking",  "id": "Parking_1",  "at": [x, z], "turn": deg}
//   {"kind": "IceCream", "id": "IceCream_1", "at": [x, z], "turn": deg}
//
// "at" is the middle of the built room; its road side (where cars and passers-by arrive)
// is its -z, so the row is placed with the road 10 m that way.
namespace content {

void RegisterSideRoomRows();

}  // namespace content
