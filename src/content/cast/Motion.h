#pragma once
// The vocabulary clips are written in. A clip row holds poses and keyed moves of rig joints
// (or of any path below the animated object) over normalised time (0 to 1), a gait that swings legs and arms
// and bounces the body, a breath, and named cues that become animation events. ClipMaker samples a row into
// an engine clip; because every joint rests unturned, a row means the same on every species.
#include <string>
#include <string_view>
#include <vector>

#include "content/cast/Rig.h"
#include "engine/animation/AnimationClip.h"

namespace content {

enum class Channel {
    Turn,  // Euler degrees, added up
    Move,  // position, added up: only for joints that rest at their parent's origin (Pose, Zs, Heart)
    Size,  // scale, multiplied
};

// What moves: a path below the animated object, usually a rig joint's (Rig::Path).
struct Track {
    std::string path;
    Channel channel;
    std::vector<engine::Keyframe<engine::Vec3>> keys;  // times 0..1 of the clip; one key holds
};

// Walking and running: legs swing `stride` degrees each way, arms `armSwing` against them,
// the body rises `bounce` twice a cycle and squashes a little as each foot lands.
struct Gait {
    float stride = 0;
    float armSwing = 0;
    float bounce = 0;
    float lean = 0;  // degrees forward
    float sway = 0;  // degrees of side to side roll
    float squash = 0.04f;
    int cycles = 1;  // step cycles in the clip
};

// The body swelling and the head rising, `cycles` times in the clip.
struct Breath {
    float depth = 0;
    int cycles = 1;
};

struct Cue {
    float at;  // 0..1 of the clip
    std::string_view name;
};

struct ClipRow {
    std::string_view name;
    float seconds;
    bool loop;
    std::vector<Track> tracks;
    Gait gait{};
    Breath breath{};
    std::vector<Cue> cues{};
};

class ClipMaker {
  public:
    // Rest arms hang a little out from the body in every clip of the character rig.
    static engine::AnimationClipPtr Build(const ClipRow& row, bool armsOut = true);
};

}  // namespace content
