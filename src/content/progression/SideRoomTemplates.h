#pragma once
// The side rooms that earn without beds, as the templates their slots build once bought:
//
//   Rooms/Parking    the car park (CarPark.h) with its booth, barrier, car line and the car
//                    spawner on the road; cars come once "Parking_1" is bought
//   Rooms/IceCream   the ice-cream stand (IceCreamStand.h) with its counter, server's place,
//                    guest line and its own spawner of passers-by on the road
//   Parking/Cars/<id> the cars of the car park, each a Customer on the navigation mesh
//
// Both rooms face their road side toward -z: their spawners sit 10 m out that way.
namespace content {

inline constexpr const char* kParkingTemplate = "Rooms/Parking";
inline constexpr const char* kIceCreamTemplate = "Rooms/IceCream";

void RegisterSideRoomTemplates();

}  // namespace content
