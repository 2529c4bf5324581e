/*
 * Builds egg models by turning an outline around the vertical axis, in two pieces split at kCrack.
 * Girth gives the radius at a height, Profile samples it into a closed outline, and Build adds
 * spots and makes the meshes. Both pieces use the same Girth and the same 14 segments, so their
 * rims meet.
 */
#include "content/cast/EggBook.h"

#include <cmath>
#include <vector>

#include "content/models/MeshBuilder.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kHeight = 1.1f;
constexpr float kRadius = 0.42f;
constexpr float kCrack = 0.66f;  // share of the height where the crown comes off

const std::vector<Egg>& Rows() {
    static const std::vector<Egg> rows{
        {"CleanerEgg", Paint::Mint, Paint::Sky},
        {"CustomerEgg", Paint::Cream, Paint::Coral},
        {"Reception", Paint::Sky, Paint::Sunflower},
        {"Loader", Paint::Sunflower, Paint::Leaf},
    };
    return rows;
}

// Radius of the egg at a share of its height: fuller at the bottom, pointed at the top.
float Girth(float share) {
    const float s = std::sin(glm::pi<float>() * share);
    return kRadius * std::pow(s, 0.8f) * (1.0f - 0.18f * share);
}

std::vector<Vec2> Profile(float from, float to, int steps) {
    std::vector<Vec2> profile{{0, from * kHeight}};
    for (int i = 0; i <= steps; ++i) {
        const float share = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const float r = Girth(share);
        // At the tips the radius is about zero, or not a number if rounding makes the sine
        // negative. Both fail this test, leaving the points on the axis to close the outline.
        if (r > 1e-3f) profile.emplace_back(r, share * kHeight);
    }
    profile.emplace_back(0, to * kHeight);
    return profile;
}

}  // namespace

size_t EggModel::triangleCount() const {
    return (shell ? shell->triangleCount() : 0) + (crown ? crown->triangleCount() : 0);
}

std::span<const Egg> EggBook::Eggs() {
    return Rows();
}

const Egg* EggBook::Find(std::string_view id) {
    for (const Egg& egg : Rows())
        if (egg.id == id) return &egg;
    return nullptr;
}

EggModel EggBook::Build(const Egg& egg) {
    EggModel model;
    model.id = egg.id;
    MeshBuilder shell(egg.id + "/Shell"), crown(egg.id + "/Crown");
    shell.Add(Lathe{.profile = Profile(0, kCrack, 7), .segments = 14}, egg.shell);
    // Spots pressed into the surface, in two staggered rings.
    for (int i = 0; i < 10; ++i) {
        const float share = i < 5 ? 0.3f : 0.52f;
        // The upper ring is shifted by 0.1 of a turn, 36 degrees, which is half the 72 between
        // spots.
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) / 5.0f + (i < 5 ? 0.0f : 0.1f));
        const float r = Girth(share) * 0.97f;
        shell.Add(Sphere{.radius = 0.08f, .segments = 6, .rings = 4}, egg.spots,
                  {.position = {r * std::sin(angle), share * kHeight, r * std::cos(angle)},
                   .rotation = {0, glm::degrees(angle), 0},
                   .scale = {1, 1, 0.4f}});
    }
    model.crownAt = {0, kCrack * kHeight, 0};
    // Moves the crown's rim centre, at height 0.66 * 1.1 = 0.726, to its own origin, so that it
    // flips about the rim once placed at crownAt.
    crown.Push({.position = -model.crownAt});
    crown.Add(Lathe{.profile = Profile(kCrack, 1, 4), .segments = 14}, egg.shell);
    crown.Add(Sphere{.radius = 0.07f, .segments = 6, .rings = 4}, egg.spots,
              {.position = {0, 0.86f * kHeight, Girth(0.86f) * 0.97f}, .scale = {1, 1, 0.4f}});
    crown.Pop();
    model.shell = shell.Build();
    model.crown = crown.Build();
    return model;
}

}  // namespace content
