#pragma once
// The rides the player borrows from boosters and the cars of the car park, as rows, and
// the builder that turns a row into a frame, a pair of wheels and a seat.
#include <span>
#include <string>
#include <string_view>

#include "content/models/Palette.h"
#include "engine/render/Mesh.h"

namespace content {

enum class VehicleKind {
    Scooter,     // ridden sitting, handlebars ahead
    Skateboard,  // ridden standing sideways
    Hoverboard,  // ridden standing, wheels at the sides
    Car,
};

struct Vehicle {
    std::string id;  // a ride's id is the booster's name
    VehicleKind kind;
    Paint body;
    Paint trim;
};

// Built meshes and where things go, in the vehicle's own space (front is +z).
struct VehicleModel {
    std::string id;
    engine::MeshPtr frame;
    engine::MeshPtr frontWheels;  // turned about their own x axis as the vehicle drives
    engine::MeshPtr backWheels;
    engine::Vec3 frontAxle{0};
    engine::Vec3 backAxle{0};
    engine::Vec3 seat{0};  // where the rider's model stands

    size_t triangleCount() const;
};

class VehicleBook {
  public:
    static std::span<const Vehicle> Rides();
    static std::span<const Vehicle> Cars();
    static const Vehicle* Find(std::string_view id);
    static VehicleModel Build(const Vehicle& vehicle);
};

}  // namespace content
