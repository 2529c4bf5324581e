/*
 * Keeps the fixed rows of rides and cars, and models a vehicle from simple painted solids. Build
 * switches on the row's kind and fills three mesh builders, one for the frame and two for the
 * wheels, along with the axle and seat points. The frame is laid out in the vehicle's own space
 * with the ground at y = 0, while the wheels are modelled around the origin and their axle point
 * is given separately, so that they can spin about it. Nothing is cached here: a second Build of
 * the same row models it again.
 */
#include "content/cast/VehicleBook.h"

#include <vector>

#include "content/models/MeshBuilder.h"

namespace content {
namespace {

using engine::Vec3;

// Mirror factors for x, for parts that come in left and right pairs.
constexpr float kSides[] = {-1.0f, 1.0f};

// Rows live in a function static, so the spans and pointers handed out by the book stay valid
// until the program exits.
const std::vector<Vehicle>& RideRows() {
    static const std::vector<Vehicle> rows{
        {"Scooter", VehicleKind::Scooter, Paint::Coral, Paint::Snow},
        {"Skateboard", VehicleKind::Skateboard, Paint::Sky, Paint::Sunflower},
        {"Hoverboard", VehicleKind::Hoverboard, Paint::Violet, Paint::Mint},
    };
    return rows;
}

const std::vector<Vehicle>& CarRows() {
    static const std::vector<Vehicle> rows{
        {"Car_1", VehicleKind::Car, Paint::Coral, Paint::Snow},
        {"Car_2", VehicleKind::Car, Paint::Sky, Paint::Snow},
        {"Car_3", VehicleKind::Car, Paint::Sunflower, Paint::Cocoa},
        {"Car_4", VehicleKind::Car, Paint::Mint, Paint::Snow},
    };
    return rows;
}

// A wheel standing upright, its axle along x, centred on the origin.
void Wheel(MeshBuilder& b, float radius, float width, Vec3 at) {
    // The cylinder's own axis is y; the quarter turn about z lays it along x. The bevels of both
    // rims together take half the radius, so the width has to be more than that: a car wheel of
    // radius 0.32 uses 0.16 of its 0.24.
    b.Add(
        Cylinder{
            .radius = radius, .height = width, .bevel = radius * 0.25f, .segments = 10, .bevelSegments = 1},
        Paint::Ink, {.position = at, .rotation = {0, 0, 90}});
    // The hub is 8 percent wider than the tyre, so it shows on both faces instead of lying flush
    // with them: at width 0.24 it stands out by about 0.01 a side.
    b.Add(Cylinder{.radius = radius * 0.5f, .height = width * 1.08f, .bevel = 0, .segments = 8}, Paint::Stone,
          {.position = at, .rotation = {0, 0, 90}});
}

// A builder with no triangles gives null rather than an empty mesh, which is why triangleCount()
// tests each part.
engine::MeshPtr Made(MeshBuilder& b) {
    return b.triangleCount() ? b.Build() : nullptr;
}

}  // namespace

size_t VehicleModel::triangleCount() const {
    size_t count = 0;
    for (const auto& mesh : {frame, frontWheels, backWheels})
        if (mesh) count += mesh->triangleCount();
    return count;
}

std::span<const Vehicle> VehicleBook::Rides() {
    return RideRows();
}
std::span<const Vehicle> VehicleBook::Cars() {
    return CarRows();
}

const Vehicle* VehicleBook::Find(std::string_view id) {
    // Rides are searched before cars, so if an id were in both tables the ride would win.
    for (auto rows : {Rides(), Cars()})
        for (const Vehicle& v : rows)
            if (v.id == id) return &v;
    return nullptr;
}

// There is no default case: a kind without one here would come back with its id and three null
// meshes.
VehicleModel VehicleBook::Build(const Vehicle& v) {
    VehicleModel model;
    model.id = v.id;
    MeshBuilder frame(v.id + "/Frame"), front(v.id + "/WheelFront"), back(v.id + "/WheelBack");
    switch (v.kind) {
        case VehicleKind::Scooter: {
            const float r = 0.22f;
            // In every kind the axle is one wheel radius up, so the tyres just touch the ground.
            model.frontAxle = {0, r, 0.62f};
            model.backAxle = {0, r, -0.55f};
            Wheel(front, r, 0.14f, Vec3(0));
            Wheel(back, r, 0.16f, Vec3(0));
            // Deck, the rear body under the seat, the leg shield and the handlebars.
            frame.Add(RoundedBox{.size = {0.42f, 0.12f, 0.9f}, .radius = 0.05f, .segments = 1}, v.body,
                      {.position = {0, 0.28f, 0}});
            frame.Add(Sphere{.radius = 0.4f, .segments = 10, .rings = 6}, v.body,
                      {.position = {0, 0.45f, -0.42f}, .scale = {0.7f, 0.55f, 1}});
            // The cushion's underside, at 0.655, sinks slightly into the rear body, whose top is
            // at 0.45 + 0.4 * 0.55 = 0.67, so no gap shows.
            frame.Add(RoundedBox{.size = {0.36f, 0.09f, 0.5f}, .radius = 0.04f, .segments = 1}, Paint::Cocoa,
                      {.position = {0, 0.7f, -0.38f}});
            frame.Add(RoundedBox{.size = {0.44f, 0.7f, 0.12f}, .radius = 0.05f, .segments = 1}, v.body,
                      {.position = {0, 0.62f, 0.5f}, .rotation = {-12, 0, 0}});
            // Same tilt as the leg shield, so that the two stay parallel; change them together.
            frame.Add(Cylinder{.radius = 0.04f, .height = 0.6f, .bevel = 0, .segments = 6}, Paint::Stone,
                      {.position = {0, 1.0f, 0.6f}, .rotation = {-12, 0, 0}});
            frame.Add(Capsule{.radius = 0.035f, .height = 0.7f, .segments = 6, .rings = 1}, Paint::Ink,
                      {.position = {0, 1.28f, 0.66f}, .rotation = {0, 0, 90}});
            frame.Add(Sphere{.radius = 0.09f, .segments = 8, .rings = 4}, Paint::Sunflower,
                      {.position = {0, 1.12f, 0.7f}, .scale = {1, 1, 0.6f}});
            frame.Add(RoundedBox{.size = {0.18f, 0.14f, 0.2f}, .radius = 0}, v.trim,
                      {.position = {0, 0.72f, 0.62f}});
            model.seat = {0, 0.28f, -0.3f};
            break;
        }
        case VehicleKind::Skateboard: {
            const float r = 0.07f;
            model.frontAxle = {0, r, 0.36f};
            model.backAxle = {0, r, -0.36f};
            // Left and right wheels go into one mesh per axle, so a pair turns as one.
            for (const float side : kSides) {
                Wheel(front, r, 0.06f, {0.14f * side, 0, 0});
                Wheel(back, r, 0.06f, {0.14f * side, 0, 0});
            }
            // The deck's underside is at 0.145 and the tyres reach 0.14, which leaves 0.005 of
            // clearance. Larger wheels need a higher deck.
            frame.Add(RoundedBox{.size = {0.36f, 0.05f, 1.05f}, .radius = 0.025f, .segments = 1}, v.body,
                      {.position = {0, 0.17f, 0}});
            frame.Add(RoundedBox{.size = {0.3f, 0.015f, 0.6f}, .radius = 0}, v.trim,
                      {.position = {0, 0.2f, 0}});
            // These repeat the z of the two axles and have to move with them. The blocks top out
            // at 0.145, right against the deck.
            for (const float z : {0.36f, -0.36f}) {
                frame.Add(RoundedBox{.size = {0.3f, 0.05f, 0.06f}, .radius = 0}, Paint::Stone,
                          {.position = {0, 0.12f, z}});
            }
            model.seat = {0, 0.2f, 0};
            break;
        }
        case VehicleKind::Hoverboard: {
            const float r = 0.2f;
            // The two wheels sit side by side here: "front" is the one at -x and "back" the one at
            // +x, both at z = 0. Code using the axles can't take it that they differ along z.
            model.frontAxle = {-0.42f, r, 0};
            model.backAxle = {0.42f, r, 0};
            Wheel(front, r, 0.12f, Vec3(0));
            Wheel(back, r, 0.12f, Vec3(0));
            frame.Add(RoundedBox{.size = {0.9f, 0.12f, 0.3f}, .radius = 0.05f, .segments = 1}, v.body,
                      {.position = {0, 0.22f, 0}});
            for (const float side : kSides) {
                // Squashed into a fender that reaches y = 0.26 + 0.22 * 0.8 = 0.436, which covers
                // the top of the wheel at 0.4.
                frame.Add(Sphere{.radius = 0.22f, .segments = 8, .rings = 4}, v.body,
                          {.position = {0.42f * side, 0.26f, 0}, .scale = {0.5f, 0.8f, 1}});
                frame.Add(RoundedBox{.size = {0.22f, 0.02f, 0.2f}, .radius = 0}, Paint::Ink,
                          {.position = {0.2f * side, 0.29f, 0}});
            }
            frame.Add(RoundedBox{.size = {0.5f, 0.04f, 0.04f}, .radius = 0}, v.trim,
                      {.position = {0, 0.22f, 0.15f}});
            model.seat = {0, 0.29f, 0};
            break;
        }
        case VehicleKind::Car: {
            const float r = 0.32f;
            model.frontAxle = {0, r, 1.1f};
            model.backAxle = {0, r, -1.1f};
            for (const float side : kSides) {
                Wheel(front, r, 0.24f, {0.82f * side, 0, 0});
                Wheel(back, r, 0.24f, {0.82f * side, 0, 0});
            }
            // The underside is at 0.32, level with the axles, so the lower half of the wheels
            // shows. Tyres reach x = 0.94 against the body's 0.85 and stand out at the sides.
            frame.Add(RoundedBox{.size = {1.7f, 0.6f, 3.2f}, .radius = 0.2f, .segments = 2}, v.body,
                      {.position = {0, 0.62f, 0}});
            frame.Add(RoundedBox{.size = {1.45f, 0.6f, 1.7f}, .radius = 0.18f, .segments = 2}, v.body,
                      {.position = {0, 1.16f, -0.2f}});
            // One box makes the windows all round: it is slightly wider and longer than the cabin,
            // so it shows through on four sides, but lower, from 1.0 to 1.36, so body paint
            // remains above as the roof and below as a sill.
            frame.Add(RoundedBox{.size = {1.5f, 0.36f, 1.78f}, .radius = 0.1f, .segments = 1}, Paint::SkyDark,
                      {.position = {0, 1.18f, -0.2f}});
            // Centred on the ends of the 3.2 long body, so half of a bumper's depth stands out.
            for (const float z : {1.6f, -1.6f}) {
                frame.Add(RoundedBox{.size = {1.75f, 0.16f, 0.16f}, .radius = 0.06f, .segments = 1}, v.trim,
                          {.position = {0, 0.42f, z}});
            }
            for (const float side : kSides) {
                frame.Add(Sphere{.radius = 0.12f, .segments = 8, .rings = 4}, Paint::Sunflower,
                          {.position = {0.55f * side, 0.7f, 1.58f}, .scale = {1, 0.8f, 0.5f}});
                frame.Add(Sphere{.radius = 0.1f, .segments = 6, .rings = 4}, Paint::CoralDark,
                          {.position = {0.6f * side, 0.72f, -1.6f}, .scale = {1, 0.8f, 0.5f}});
            }
            // Off the centre line towards -x, unlike the seats of the rides.
            model.seat = {-0.35f, 0.55f, 0.1f};
            break;
        }
    }
    model.frame = Made(frame);
    model.frontWheels = Made(front);
    model.backWheels = Made(back);
    return model;
}

}  // namespace content
