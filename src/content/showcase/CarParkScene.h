#pragma once
// The car park and the ice-cream stand, built, beside a road: cars drive up from the road
// and queue at the barrier, passers-by queue at the stand. The player (walked by the
// stick) serves a car by standing in the booth and a guest by standing behind the counter;
// the bills land on each one's stack. Start it with `--scene CarPark`.
namespace content {

inline constexpr const char* kCarParkScene = "CarPark";
void RegisterCarParkScene();

}  // namespace content
