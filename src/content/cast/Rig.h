#pragma once
// The one jointed rig every character is built on. Each joint is a child object with its
// own mesh piece, so clips move parts by turning joints. Every joint rests unturned and
// unscaled, which is what lets one clip set serve every species: clips only turn joints,
// and move and squash the `Pose` joint, whose rest is the model's origin.
//
//   Model                      carries the animator; the game may move or scale it (in a bed)
//     Look                     one model variant; swapping the look replaces this subtree
//       Pose                   clips bounce, tilt and squash the whole body here
//         Hips
//           Body
//             Head
//               Eyes           blink by a scale clip on their own layer
//               Mouth, Ears, Hat
//             ArmL/HandL, ArmR/HandR/HandSlot (carried items and tools)
//             Back             backpack, jet pack, wings
//           LegL/FootL, LegR/FootR, Tail
//       Zs, Heart              effects that clips pop up above a sleeper or a happy guest
//       Blanket                the quilt the lying clip spreads over a sleeper (on Pose)
#include <array>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace content {

enum class Joint {
    Model,
    Look,
    Pose,
    Hips,
    Body,
    Head,
    Eyes,
    Mouth,
    Ears,
    Hat,
    ArmL,
    HandL,
    ArmR,
    HandR,
    HandSlot,
    Back,
    LegL,
    FootL,
    LegR,
    FootR,
    Tail,
    Zs,
    Heart,
    Blanket,
};
inline constexpr size_t kJointCount = static_cast<size_t>(Joint::Blanket) + 1;

// Sizes of a body, in world units before the species' overall scale.
struct Proportions {
    float headRadius = 0.5f;
    float torsoHeight = 0.6f;
    float torsoWidth = 0.62f;  // at the widest
    float torsoDepth = 0.5f;
    float legLength = 0.26f;  // hip joint to ankle
    float legRadius = 0.11f;
    float armLength = 0.42f;
    float armRadius = 0.085f;
    float footHeight = 0.12f;
    float armRaise = 0;  // degrees the arms are built reaching forward, under every clip
    float scale = 1;     // the whole body: critters are smaller
};

// Where each joint rests inside its parent, worked out from proportions.
struct RigLayout {
    Proportions proportions;
    std::array<engine::Vec3, kJointCount> rest{};

    const engine::Vec3& at(Joint joint) const { return rest[static_cast<size_t>(joint)]; }
    // Rest position of a joint in model space: the sum of its chain.
    engine::Vec3 ModelPosition(Joint joint) const;
    // Crown of the head above the floor, ears and hats left out.
    float crownHeight() const;
};

class Rig {
  public:
    static RigLayout LayOut(const Proportions& proportions);
    static std::string_view Name(Joint joint);
    // The parent joint; Model is its own parent.
    static Joint Parent(Joint joint);
    // Parts that rest shrunk to nothing until a clip shows them (Zs, Heart, Blanket).
    static bool HiddenAtRest(Joint joint);
    // Parts too small or too far inside the figure to cast a shadow of their own: the face,
    // the hands' slot and the sleep marks.
    static bool CastsNoShadow(Joint joint);
    // Path from the Model joint, where the animator sits, as clips address it
    // ("Look/Pose/Hips"); the Model joint itself is "".
    static const std::string& Path(Joint joint);
};

}  // namespace content
