#pragma once
// The eggs of the hatching stage, one per egg type, and the builder of their shells: a
// spotted egg whose crown is a separate piece that pops off when it bursts.
#include <span>
#include <string>
#include <string_view>

#include "content/models/Palette.h"
#include "engine/render/Mesh.h"

namespace content {

struct Egg {
    std::string id;  // the egg type's name: "CustomerEgg"
    Paint shell;
    Paint spots;
};

struct EggModel {
    std::string id;
    engine::MeshPtr shell;  // the bottom, standing on y = 0
    engine::MeshPtr crown;  // the top, placed at `crownAt`
    engine::Vec3 crownAt{0};

    size_t triangleCount() const;
};

// The egg's pieces, hanging from the rig's Pose joint.
inline constexpr std::string_view kEggShell = "Shell";
inline constexpr std::string_view kEggCrown = "Crown";

class EggBook {
  public:
    static std::span<const Egg> Eggs();
    static const Egg* Find(std::string_view id);
    static EggModel Build(const Egg& egg);
};

}  // namespace content
