/*
 * Turns a clip row into an engine clip by sampling. Build makes one smooth curve per track, then
 * steps through normalised time; at each step Sample sums the resting arm angle, the tracks, the
 * gait and the breath into a fresh Pose keyed by joint path. The touched channels are written out
 * as keys in seconds, so motions that share a joint are already blended before the engine sees
 * them.
 */
#include "content/cast/Motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace content {
namespace {

using engine::Vec3;

constexpr float kArmsOutDegrees = 8;
constexpr float kSamplesPerSecond = 24;
constexpr int kMinSamples = 8;
constexpr int kMaxSamples = 72;

// The start values are neutral for how Apply combines them: 0 for the sums, 1 for the product. The
// flags record which channels were touched, so a joint that is merely turned gets no position or
// scale keys.
struct Channels {
    Vec3 turn{0};
    Vec3 move{0};
    Vec3 size{1};
    bool turns = false, moves = false, sizes = false;
};

using Pose = std::map<std::string, Channels>;

void Apply(Pose& pose, const std::string& path, Channel channel, const Vec3& value) {
    Channels& c = pose[path];
    switch (channel) {
        case Channel::Turn:
            c.turn += value;
            c.turns = true;
            break;
        case Channel::Move:
            c.move += value;
            c.moves = true;
            break;
        case Channel::Size:
            c.size *= value;
            c.sizes = true;
            break;
    }
}

void Apply(Pose& pose, Joint joint, Channel channel, const Vec3& value) {
    Apply(pose, Rig::Path(joint), channel, value);
}

void ApplyGait(Pose& pose, const Gait& gait, float t) {
    // Squash defaults to 0.04, so without this exit a row with no gait would still be squashed.
    // Lean or sway alone also stops here.
    if (gait.stride == 0 && gait.armSwing == 0 && gait.bounce == 0) return;
    const float phase = glm::two_pi<float>() * static_cast<float>(gait.cycles) * t;
    const float swing = std::sin(phase);
    Apply(pose, Joint::LegL, Channel::Turn, {gait.stride * swing, 0, 0});
    Apply(pose, Joint::LegR, Channel::Turn, {-gait.stride * swing, 0, 0});
    // Feet stay level with the floor as the legs swing.
    Apply(pose, Joint::FootL, Channel::Turn, {-0.6f * gait.stride * swing, 0, 0});
    Apply(pose, Joint::FootR, Channel::Turn, {0.6f * gait.stride * swing, 0, 0});
    Apply(pose, Joint::ArmL, Channel::Turn, {-gait.armSwing * swing, 0, 0});
    Apply(pose, Joint::ArmR, Channel::Turn, {gait.armSwing * swing, 0, 0});
    const float lift = std::abs(swing);
    Apply(pose, Joint::Pose, Channel::Move, {0, gait.bounce * lift, 0});
    // Landing peaks where the legs pass each other: lift 0 gives the full squash, scale 1.04,
    // 0.96, 1.04 at the default, while lift 0.5 leaves a sixteenth of it.
    const float landing = std::pow(1 - lift, 4.0f) * gait.squash;
    Apply(pose, Joint::Pose, Channel::Size, {1 + landing, 1 - landing, 1 + landing});
    Apply(pose, Joint::Body, Channel::Turn, {gait.lean, 0, gait.sway * swing});
    // The head inherits the body's turn, so it takes half back: a lean of 10 degrees leaves the
    // head tipped by 5.
    Apply(pose, Joint::Head, Channel::Turn, {-0.5f * gait.lean, 0, -0.5f * gait.sway * swing});
}

void ApplyBreath(Pose& pose, const Breath& breath, float t) {
    if (breath.depth == 0) return;
    // Runs from 0 up to 1 and back in each cycle, so a breath starts and ends at rest size. With
    // depth 0.04 the body peaks at 1.04 times its height.
    const float s = 0.5f - 0.5f * std::cos(glm::two_pi<float>() * static_cast<float>(breath.cycles) * t);
    Apply(pose, Joint::Body, Channel::Size,
          {1 + 0.5f * breath.depth * s, 1 + breath.depth * s, 1 + 0.7f * breath.depth * s});
    Apply(pose, Joint::Head, Channel::Turn, {-20 * breath.depth * s, 0, 0});
}

Pose Sample(const ClipRow& row, const std::vector<engine::Vec3Curve>& curves, float t, bool armsOut) {
    Pose pose;
    if (armsOut) {
        Apply(pose, Joint::ArmL, Channel::Turn, {0, 0, -kArmsOutDegrees});
        Apply(pose, Joint::ArmR, Channel::Turn, {0, 0, kArmsOutDegrees});
    }
    // Curves are matched to tracks by index, so Build must add exactly one per track, in row
    // order.
    for (size_t i = 0; i < row.tracks.size(); ++i) {
        Apply(pose, row.tracks[i].path, row.tracks[i].channel, curves[i].Evaluate(t));
    }
    ApplyGait(pose, row.gait, t);
    ApplyBreath(pose, row.breath, t);
    return pose;
}

}  // namespace

engine::AnimationClipPtr ClipMaker::Build(const ClipRow& row, bool armsOut) {
    auto clip = std::make_shared<engine::AnimationClip>(std::string(row.name), row.seconds, row.loop);
    std::vector<engine::Vec3Curve> curves;
    for (const Track& track : row.tracks) {
        engine::Vec3Curve curve;
        curve.interpolation = engine::Interpolation::Smooth;
        for (const auto& key : track.keys) curve.AddKey(key.time, key.value);
        curves.push_back(std::move(curve));
    }
    // A 0.2 second clip is raised from 4 steps to 8, 1.5 seconds gives 36, and 5 seconds is cut
    // from 120 to 72. The lower bound also keeps the division below from dividing by zero.
    const int samples =
        std::clamp(static_cast<int>(row.seconds * kSamplesPerSecond), kMinSamples, kMaxSamples);
    std::map<std::string, std::array<engine::Vec3Curve, 3>> out;
    // Inclusive, so the last key lands on the clip's full length.
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        for (const auto& [path, c] : Sample(row, curves, t, armsOut)) {
            auto& joints = out[path];
            if (c.turns) joints[0].AddKey(t * row.seconds, c.turn);
            if (c.moves) joints[1].AddKey(t * row.seconds, c.move);
            if (c.sizes) joints[2].AddKey(t * row.seconds, c.size);
        }
    }
    for (auto& [path, channels] : out) {
        if (!channels[0].empty()) clip->SetEuler(path, std::move(channels[0]));
        if (!channels[1].empty()) clip->SetPosition(path, std::move(channels[1]));
        if (!channels[2].empty()) clip->SetScale(path, std::move(channels[2]));
    }
    for (const Cue& cue : row.cues) clip->AddEvent(cue.at * row.seconds, std::string(cue.name));
    return clip;
}

}  // namespace content
