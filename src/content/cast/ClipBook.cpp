/*
 * Builds the animation clips of characters, their blink, the hatching egg and the vehicles as
 * plain tables of data. Hold, Keys, Bob and Shake each make one Track for a joint path and
 * channel, and Join strings shared poses and a clip's own tracks into one list for a ClipRow. Each
 * table is a static local built on its first request, and callers get views, references or
 * pointers into it, so nothing is copied or freed. The character table copies the shared poses
 * defined above it, so the first request for it must come after this file's globals are
 * initialised, not from another file's static initialiser.
 */
#include "content/cast/ClipBook.h"

#include "content/cast/EggBook.h"

#include <initializer_list>

namespace content {
namespace {

using engine::Vec3;
using enum Joint;
using enum Channel;

// A fixed pose is a track with a single key at time 0, so it has one value and no second key to
// move towards. Turns are in degrees, moves are offsets, and a size of 1 leaves that axis as it
// is.
Track Hold(Joint joint, Channel channel, Vec3 value) {
    return {Rig::Path(joint), channel, {{0, value}}};
}

// Key times are shares of the clip's length, not seconds, so changing a row's duration stretches
// the whole motion. A key at 0.5 in the 0.9 s Attack falls at 0.45 s. List the keys in rising
// time; they may start after 0 or stop before 1, as the Size track of VIPVictory does with 0.45 to
// 0.7.
Track Keys(Joint joint, Channel channel, std::vector<engine::Keyframe<Vec3>> keys) {
    return {Rig::Path(joint), channel, std::move(keys)};
}
// This overload serves parts that have no Joint value, such as wheels and the egg's crown. The
// path is used exactly as given, so it must already start where Rig::Path starts; OnPose builds
// such paths.
Track Keys(std::string path, Channel channel, std::vector<engine::Keyframe<Vec3>> keys) {
    return {std::move(path), channel, std::move(keys)};
}

// The path of a part hanging from the Pose joint (wheels, the egg's crown).
std::string OnPose(std::string_view part) {
    // The part is copied into a std::string because a string_view cannot be appended with + here.
    // The name must match the name of the scene object, as the path is nothing more than joined
    // text.
    return Rig::Path(Joint::Pose) + "/" + std::string(part);
}

// Order is kept and nothing is merged: two tracks for the same joint and channel both end up in
// the row. Fire relies on this, with the ArmR turn held by kAim followed by a second ArmR turn for
// the recoil, whose keys start and end at zero.
std::vector<Track> Join(std::initializer_list<std::vector<Track>> parts) {
    std::vector<Track> all;
    // The elements of an initializer_list are const, so the tracks are copied, not moved. That
    // leaves the shared poses whole for the next row that uses them.
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Poses held under several clips.
const std::vector<Track> kCarryArms{Hold(ArmL, Turn, {-75, 0, 14}), Hold(ArmR, Turn, {-75, 0, -14})};
// Shared by Fire, ShootingGatling, ShootingFlame and ShootingLaze, so a change here moves all
// four. ShootingRocket sets its own arms and does not use it.
const std::vector<Track> kAim{Hold(ArmR, Turn, {-85, 0, -6}), Hold(ArmL, Turn, {-80, 0, 22}),
                              Hold(Body, Turn, {0, -8, 0})};
// The feet turn back almost as far as the legs turn up: -85 + 80 leaves -5 degrees. Change both
// together to keep that angle. Seat adds its own arms to this pose.
const std::vector<Track> kSitting{Hold(LegL, Turn, {-85, 0, -6}), Hold(LegR, Turn, {-85, 0, 6}),
                                  Hold(FootL, Turn, {80, 0, 0}), Hold(FootR, Turn, {80, 0, 0})};
// The four Moto rows start from this. The legs spread by 16 degrees where kSitting has 6, the feet
// again leave -5 degrees (-70 + 65), and the whole body is raised by 0.12.
const std::vector<Track> kAstride{Hold(LegL, Turn, {-70, 0, -16}), Hold(LegR, Turn, {-70, 0, 16}),
                                  Hold(FootL, Turn, {65, 0, 0}), Hold(FootR, Turn, {65, 0, 0}),
                                  Hold(Pose, Move, {0, 0.12f, 0})};
// For riders with free hands; the carrying Moto rows take kCarryArms in its place, since both set
// the turn of the two arms. MoveMoto adds another Body turn of 8 degrees after the 10 held here,
// and both tracks stay in its row.
const std::vector<Track> kHandlebars{Hold(ArmL, Turn, {-62, 0, 10}), Hold(ArmR, Turn, {-62, 0, -10}),
                                     Hold(Body, Turn, {10, 0, 0})};
// Base of the four SkateBoard rows. The body is turned 25 degrees sideways and the legs are set 12
// degrees apart from the middle in opposite directions. Pose appears twice, but on different
// channels, Turn and Move.
const std::vector<Track> kBoardStance{Hold(Pose, Turn, {0, 25, 0}), Hold(LegL, Turn, {-12, 0, -10}),
                                      Hold(LegR, Turn, {12, 0, 10}), Hold(Pose, Move, {0, -0.04f, 0})};
// Used by the SkateBoard and Segway rows that carry nothing. It sets the same two arm turns as
// kCarryArms and kHandlebars, so a row should join just one of these three.
const std::vector<Track> kBalanceArms{Hold(ArmL, Turn, {0, 0, -40}), Hold(ArmR, Turn, {0, 0, 40})};
// Base of the four Segway rows. Here both legs turn the same way, -6 degrees, unlike the split
// legs of kBoardStance. The moving rows add a Bob, which gives them a second Pose Move track
// beside the one that lowers the body by 0.03.
const std::vector<Track> kHoverStance{Hold(LegL, Turn, {-6, 0, -6}), Hold(LegR, Turn, {-6, 0, 6}),
                                      Hold(Pose, Move, {0, -0.03f, 0})};

// A light up-and-down of the whole body, `height` each way, `cycles` times.
Track Bob(float height, int cycles = 1) {
    std::vector<engine::Keyframe<Vec3>> keys;
    // Each cycle needs two steps, and the closing key makes 2 * cycles + 1 keys. `cycles` must be
    // at least 1, because 0 would make the time below 0 divided by 0.
    for (int i = 0; i <= 2 * cycles; ++i) {
        // Both sides are cast before dividing, as whole-number division would give 0 for every key
        // but the last.
        const float t = static_cast<float>(i) / static_cast<float>(2 * cycles);
        // Odd keys are at `height` and even ones at rest. For cycles = 2 the times 0, 0.25, 0.5,
        // 0.75 and 1 get 0, height, 0, height and 0. The last index is even, so the motion ends
        // where it began and can loop without a jump.
        keys.push_back({t, {0, i % 2 ? height : 0.0f, 0}});
    }
    // The track is on the Move channel of Pose, so a vehicle can use the same bob: its rig has a
    // Pose joint too.
    return Keys(Pose, Move, keys);
}

// A fast shake of a joint's turn, `degrees` each way about `axis`.
Track Shake(Joint joint, Vec3 axis, float degrees, int cycles) {
    std::vector<engine::Keyframe<Vec3>> keys;
    // As in Bob, this makes 2 * cycles + 1 evenly spaced keys and needs at least one cycle.
    for (int i = 0; i <= 2 * cycles; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(2 * cycles);
        // The first and last keys are forced to zero so that the shake starts and ends at rest; by
        // parity alone, both would sit at -degrees. With 3 degrees and 2 cycles the keys are 0, 3,
        // -3, 3, 0. With 1 cycle they are 0, degrees, 0, which swings to one side.
        keys.push_back({t, axis * (i == 0 || i == 2 * cycles ? 0.0f : (i % 2 ? degrees : -degrees))});
    }
    // `axis` is scaled straight into the turn, so it should have length 1 for `degrees` to mean
    // degrees. For example, {0, 1, 0} with 3 gives a turn of {0, 3, 0}.
    return Keys(joint, Turn, keys);
}

// Heads are as tall as the rest of the body, so arms raised overhead would vanish behind
// them: cheering and reaching arms go up to the sides.
const std::vector<ClipRow>& CharacterTable() {
    // A row gives the name, seconds, whether it loops, the tracks, the walking settings, the
    // breathing settings and the events; an empty {} skips a group to reach a later one. Looping
    // tracks should end on the value they start with. Zs in Lay and Heart in Happy drift to
    // another place instead, but their Size is 0 at both ends, so the jump back is not seen. Event
    // times are shares too and sit on the key of the blow: Attack fires at 0.5, when ArmR reaches
    // -100 degrees, so move the two together.
    static const std::vector<ClipRow> rows{
        {"Idle",
         2.4f,
         true,
         {Keys(Head, Turn, {{0, {0, 0, 0}}, {0.25f, {0, 4, 3}}, {0.75f, {0, -4, -3}}, {1, {0, 0, 0}}})},
         {},
         {.depth = 0.03f}},
        {"Move", 0.6f, true, {}, {.stride = 32, .armSwing = 30, .bounce = 0.07f, .lean = 4, .sway = 3}},
        {"Seat",
         2.4f,
         true,
         Join({kSitting, {Hold(ArmL, Turn, {-25, 0, 4}), Hold(ArmR, Turn, {-25, 0, -4})}}),
         {},
         {.depth = 0.03f}},
        {"Lay",
         3.0f,
         true,
         {Hold(Pose, Turn, {-90, 0, 0}), Hold(Pose, Move, {0, 0.45f, 0}), Hold(Eyes, Size, {1, 0.12f, 1}),
          Hold(ArmL, Turn, {0, 0, -10}), Hold(ArmR, Turn, {0, 0, 10}), Hold(Head, Turn, {38, 0, 14}),
          Hold(Blanket, Size, Vec3(1)),
          Keys(Zs, Move, {{0, {0.1f, 1.0f, -1.5f}}, {1, {0.45f, 1.7f, -1.35f}}}),
          Keys(Zs, Size, {{0, Vec3(0)}, {0.25f, Vec3(1)}, {0.8f, Vec3(1)}, {1, Vec3(0)}})},
         {},
         {.depth = 0.06f}},
        {"CleanTable",
         0.8f,
         true,
         {Hold(Body, Turn, {25, 0, 0}), Hold(Head, Turn, {12, 0, 0}), Hold(ArmL, Turn, {-55, 0, 10}),
          Keys(ArmR, Turn,
               {{0, {-70, 0, 5}},
                {0.25f, {-62, -22, 20}},
                {0.5f, {-70, 0, 35}},
                {0.75f, {-80, 22, 20}},
                {1, {-70, 0, 5}}}),
          Bob(0.02f, 2)}},
        {"CleanTrash",
         0.9f,
         true,
         {Hold(Pose, Move, {0, -0.08f, 0}), Hold(Body, Turn, {32, 0, 0}), Hold(Head, Turn, {10, 0, 0}),
          Hold(LegL, Turn, {-20, 0, 0}), Hold(LegR, Turn, {15, 0, 0}),
          Keys(ArmL, Turn, {{0, {-45, -25, 0}}, {0.5f, {-45, 25, 0}}, {1, {-45, -25, 0}}}),
          Keys(ArmR, Turn, {{0, {-45, -25, 0}}, {0.5f, {-45, 25, 0}}, {1, {-45, -25, 0}}}),
          Keys(Body, Turn, {{0, {0, -10, 0}}, {0.5f, {0, 10, 0}}, {1, {0, -10, 0}}})}},
        {"ShootBall",
         1.4f,
         true,
         {Hold(Body, Turn, {38, 0, 0}), Hold(Head, Turn, {-20, 0, 0}), Hold(ArmL, Turn, {-80, 0, 10}),
          Hold(LegL, Turn, {-14, 0, 0}), Hold(LegR, Turn, {12, 0, 0}),
          Keys(ArmR, Turn,
               {{0, {-60, 0, -5}}, {0.45f, {-35, 0, -5}}, {0.55f, {-85, 0, -5}}, {1, {-60, 0, -5}}})}},
        {"CarryWalk", 0.6f, true, kCarryArms, {.stride = 28, .bounce = 0.06f, .lean = -3, .sway = 3}},
        {"CarryIdle", 2.4f, true, kCarryArms, {}, {.depth = 0.03f}},
        {"Fire", 0.4f, true,
         Join({kAim,
               {Keys(Body, Turn, {{0, {0, 0, 0}}, {0.15f, {-7, 0, 0}}, {1, {0, 0, 0}}}),
                Keys(ArmR, Turn, {{0, {0, 0, 0}}, {0.15f, {-10, 0, 0}}, {1, {0, 0, 0}}})}})},
        {"Run", 0.42f, true, {}, {.stride = 55, .armSwing = 60, .bounce = 0.12f, .lean = 12, .sway = 2}},
        {"Salute",
         1.2f,
         false,
         // Arms this short cannot reach the brow: the hand comes up beside the head.
         {Keys(ArmR, Turn, {{0, {0, 0, 0}}, {0.3f, {-35, 0, 128}}, {1, {-35, 0, 128}}}),
          Keys(Pose, Size, {{0, Vec3(1)}, {0.3f, {0.96f, 1.05f, 0.96f}}, {0.5f, Vec3(1)}}),
          Hold(Head, Turn, {-6, 0, 0})}},
        {"InjuredWalk",
         1.0f,
         true,
         {Hold(ArmL, Turn, {-40, 0, 28}), Hold(Head, Turn, {16, 0, 0})},
         {.stride = 18, .armSwing = 10, .bounce = 0.03f, .lean = 14, .sway = 9}},
        {"ShootingGatling", 0.2f, true,
         Join({kAim, {Shake(Pose, {0, 1, 0}, 3, 2), Shake(Body, {1, 0, 0}, 3, 2)}})},
        {"ShootingFlame", 1.2f, true,
         Join({kAim, {Keys(Pose, Turn, {{0, {0, -25, 0}}, {0.5f, {0, 25, 0}}, {1, {0, -25, 0}}})}})},
        {"ShootingLaze", 0.8f, true,
         Join({kAim,
               {Keys(Pose, Size, {{0, Vec3(1)}, {0.5f, {1.03f, 0.97f, 1.03f}}, {1, Vec3(1)}}),
                Hold(Head, Turn, {6, 0, 0})}})},
        {"ShootingRocket",
         1.2f,
         true,
         {Hold(ArmR, Turn, {-125, 0, -22}), Hold(ArmL, Turn, {-90, 0, 20}),
          Keys(Pose, Move, {{0, {0, 0, 0}}, {0.15f, {0, 0, -0.12f}}, {0.6f, {0, 0, 0}}}),
          Keys(Body, Turn, {{0, {0, 0, 0}}, {0.15f, {-12, 0, 0}}, {0.6f, {0, 0, 0}}})}},
        {"InjuredIdle",
         2.4f,
         true,
         {Hold(Body, Turn, {15, 0, 0}), Hold(ArmL, Turn, {-40, 0, 28}), Hold(Head, Turn, {14, 0, 0}),
          Keys(Body, Turn, {{0, {0, 0, -4}}, {0.5f, {0, 0, 4}}, {1, {0, 0, -4}}})},
         {},
         {.depth = 0.04f, .cycles = 2}},
        {"Jump",
         0.7f,
         false,
         {Keys(
              Pose, Move,
              {{0, Vec3(0)}, {0.18f, {0, -0.08f, 0}}, {0.45f, {0, 0.6f, 0}}, {0.72f, Vec3(0)}, {1, Vec3(0)}}),
          Keys(Pose, Size,
               {{0, Vec3(1)},
                {0.18f, {1.15f, 0.85f, 1.15f}},
                {0.32f, {0.88f, 1.15f, 0.88f}},
                {0.6f, Vec3(1)},
                {0.76f, {1.12f, 0.88f, 1.12f}},
                {1, Vec3(1)}}),
          Keys(ArmL, Turn, {{0, Vec3(0)}, {0.18f, {20, 0, 0}}, {0.45f, {-30, 0, -125}}, {1, Vec3(0)}}),
          Keys(ArmR, Turn, {{0, Vec3(0)}, {0.18f, {20, 0, 0}}, {0.45f, {-30, 0, 125}}, {1, Vec3(0)}}),
          Keys(LegL, Turn, {{0, Vec3(0)}, {0.45f, {-25, 0, 0}}, {0.72f, Vec3(0)}}),
          Keys(LegR, Turn, {{0, Vec3(0)}, {0.45f, {15, 0, 0}}, {0.72f, Vec3(0)}})}},
        {"IdleMoto", 1.0f, true, Join({kAstride, kHandlebars}), {}, {.depth = 0.02f}},
        {"MoveMoto", 0.3f, true,
         Join({kAstride, kHandlebars, {Hold(Body, Turn, {8, 0, 0}), Shake(Head, {0, 0, 1}, 2, 1)}})},
        {"CarryIdleMoto", 1.0f, true, Join({kAstride, kCarryArms}), {}, {.depth = 0.02f}},
        {"CarryMoveMoto", 0.3f, true,
         Join({kAstride, kCarryArms, {Hold(Body, Turn, {8, 0, 0}), Shake(Head, {0, 0, 1}, 2, 1)}})},
        {"IdleSkateBoard", 1.6f, true,
         Join({kBoardStance,
               kBalanceArms,
               {Keys(Body, Turn, {{0, {0, 0, -4}}, {0.5f, {0, 0, 4}}, {1, {0, 0, -4}}})}})},
        {"MoveSkateBoard", 0.8f, true,
         Join({kBoardStance,
               kBalanceArms,
               {Hold(Body, Turn, {10, 0, 0}),
                Keys(Body, Turn, {{0, {0, 0, -8}}, {0.5f, {0, 0, 8}}, {1, {0, 0, -8}}}),
                Keys(Pose, Move, {{0, Vec3(0)}, {0.5f, {0, -0.05f, 0}}, {1, Vec3(0)}})}})},
        {"CarryIdleSkateBoard", 1.6f, true, Join({kBoardStance, kCarryArms}), {}, {.depth = 0.03f}},
        {"CarryMoveSkateBoard", 0.8f, true,
         Join({kBoardStance,
               kCarryArms,
               {Keys(Body, Turn, {{0, {6, 0, -6}}, {0.5f, {6, 0, 6}}, {1, {6, 0, -6}}})}})},
        {"IdleSegway", 1.6f, true, Join({kHoverStance, kBalanceArms}), {}, {.depth = 0.03f}},
        {"MoveSegway", 0.6f, true,
         Join({kHoverStance, kBalanceArms, {Hold(Pose, Turn, {9, 0, 0}), Bob(0.02f, 1)}})},
        {"CarryMoveSegway", 0.6f, true,
         Join({kHoverStance, kCarryArms, {Hold(Pose, Turn, {9, 0, 0}), Bob(0.02f, 1)}})},
        {"CarryIdleSegway", 1.6f, true, Join({kHoverStance, kCarryArms}), {}, {.depth = 0.03f}},
        {"VIPWin",
         0.8f,
         true,
         {Hold(ArmL, Turn, {-20, 0, -140}), Hold(ArmR, Turn, {-20, 0, 140}),
          Keys(Pose, Move, {{0, Vec3(0)}, {0.5f, {0, 0.22f, 0}}, {1, Vec3(0)}}),
          Keys(Pose, Size,
               {{0, {1.1f, 0.9f, 1.1f}},
                {0.25f, {0.95f, 1.08f, 0.95f}},
                {0.75f, Vec3(1)},
                {1, {1.1f, 0.9f, 1.1f}}})}},
        {"VIPPlay",
         1.0f,
         true,
         {Keys(Body, Turn, {{0, {0, 0, -12}}, {0.5f, {0, 0, 12}}, {1, {0, 0, -12}}}),
          Keys(ArmL, Turn, {{0, {-20, 0, -140}}, {0.5f, {-20, 0, -30}}, {1, {-20, 0, -140}}}),
          Keys(ArmR, Turn, {{0, {-20, 0, 30}}, {0.5f, {-20, 0, 140}}, {1, {-20, 0, 30}}}),
          Keys(Pose, Turn, {{0, {0, -15, 0}}, {0.5f, {0, 15, 0}}, {1, {0, -15, 0}}}), Bob(0.08f, 2)}},
        {"VIPVictory",
         1.2f,
         false,
         {Keys(Pose, Turn, {{0, Vec3(0)}, {0.25f, {0, 180, 0}}, {0.5f, {0, 360, 0}}, {1, {0, 360, 0}}}),
          Keys(Pose, Move, {{0, Vec3(0)}, {0.25f, {0, 0.4f, 0}}, {0.5f, Vec3(0)}}),
          Keys(ArmR, Turn, {{0, Vec3(0)}, {0.5f, {-40, 0, 10}}, {0.7f, {-20, 0, 145}}, {1, {-20, 0, 145}}}),
          Keys(Pose, Size, {{0.45f, Vec3(1)}, {0.55f, {1.12f, 0.88f, 1.12f}}, {0.7f, Vec3(1)}})}},
        {"VIPMove",
         0.7f,
         true,
         {Keys(Body, Turn, {{0, {0, -7, 0}}, {0.5f, {0, 7, 0}}, {1, {0, -7, 0}}}),
          Hold(Head, Turn, {-8, 0, 0})},
         {.stride = 28, .armSwing = 22, .bounce = 0.06f, .lean = -5, .sway = 8}},
        {"Die",
         1.0f,
         false,
         {Keys(Pose, Turn, {{0, Vec3(0)}, {0.2f, {12, 0, 0}}, {0.6f, {-90, 0, 0}}, {1, {-90, 0, 0}}}),
          Keys(Pose, Move, {{0, Vec3(0)}, {0.3f, {0, 0.25f, 0}}, {0.6f, {0, 0.3f, 0}}, {1, {0, 0.3f, 0}}}),
          Keys(Pose, Size, {{0.55f, Vec3(1)}, {0.65f, {1.1f, 0.9f, 1.1f}}, {0.8f, Vec3(1)}}),
          Keys(ArmL, Turn, {{0, Vec3(0)}, {0.6f, {0, 0, -70}}, {1, {0, 0, -60}}}),
          Keys(ArmR, Turn, {{0, Vec3(0)}, {0.6f, {0, 0, 70}}, {1, {0, 0, 60}}}),
          Keys(Eyes, Size, {{0, Vec3(1)}, {0.5f, Vec3(1)}, {0.6f, {1, 0.12f, 1}}, {1, {1, 0.12f, 1}}})}},
        {"Waving",
         0.8f,
         true,
         {Keys(ArmR, Turn, {{0, {0, 0, 150}}, {0.5f, {0, 0, 118}}, {1, {0, 0, 150}}}),
          Hold(Body, Turn, {0, 0, -4}),
          Keys(Head, Turn, {{0, {0, 0, 6}}, {0.5f, {0, 0, -2}}, {1, {0, 0, 6}}})}},
        {"Happy",
         1.0f,
         true,
         {Keys(Pose, Move, {{0, Vec3(0)}, {0.35f, {0, 0.28f, 0}}, {0.7f, Vec3(0)}, {1, Vec3(0)}}),
          Keys(Pose, Size,
               {{0, {1.12f, 0.88f, 1.12f}},
                {0.2f, {0.94f, 1.08f, 0.94f}},
                {0.7f, Vec3(1)},
                {0.8f, {1.12f, 0.88f, 1.12f}},
                {1, {1.12f, 0.88f, 1.12f}}}),
          Keys(ArmL, Turn,
               {{0, {-20, 0, -10}}, {0.35f, {-20, 0, -135}}, {0.8f, {-20, 0, -10}}, {1, {-20, 0, -10}}}),
          Keys(ArmR, Turn,
               {{0, {-20, 0, 10}}, {0.35f, {-20, 0, 135}}, {0.8f, {-20, 0, 10}}, {1, {-20, 0, 10}}}),
          Keys(Heart, Move, {{0, {0, 2.1f, 0}}, {0.6f, {0, 2.7f, 0}}, {1, {0, 2.9f, 0}}}),
          Keys(Heart, Size,
               {{0, Vec3(0)}, {0.3f, Vec3(1.2f)}, {0.45f, Vec3(1)}, {0.85f, Vec3(1)}, {1, Vec3(0)}})}},
        {"StartMove",
         0.25f,
         false,
         {Keys(Body, Turn, {{0, Vec3(0)}, {0.5f, {14, 0, 0}}, {1, {6, 0, 0}}}),
          Keys(Pose, Size, {{0, Vec3(1)}, {0.4f, {1.08f, 0.92f, 1.08f}}, {1, {0.97f, 1.03f, 0.97f}}}),
          Keys(LegL, Turn, {{0, Vec3(0)}, {1, {-20, 0, 0}}}),
          Keys(LegR, Turn, {{0, Vec3(0)}, {1, {20, 0, 0}}})}},
        {"StopMove",
         0.3f,
         false,
         {Keys(Body, Turn, {{0, {6, 0, 0}}, {0.4f, {-8, 0, 0}}, {1, Vec3(0)}}),
          Keys(Pose, Size, {{0, Vec3(1)}, {0.4f, {1.08f, 0.92f, 1.08f}}, {1, Vec3(1)}}),
          Keys(LegL, Turn, {{0, {-20, 0, 0}}, {1, Vec3(0)}}),
          Keys(LegR, Turn, {{0, {20, 0, 0}}, {1, Vec3(0)}})}},
        {"StartCarryMove", 0.25f, false,
         Join({kCarryArms,
               {Keys(Body, Turn, {{0, Vec3(0)}, {0.5f, {10, 0, 0}}, {1, {3, 0, 0}}}),
                Keys(Pose, Size, {{0, Vec3(1)}, {0.4f, {1.08f, 0.92f, 1.08f}}, {1, Vec3(1)}}),
                Keys(LegL, Turn, {{0, Vec3(0)}, {1, {-18, 0, 0}}}),
                Keys(LegR, Turn, {{0, Vec3(0)}, {1, {18, 0, 0}}})}})},
        {"StopCarryMove", 0.3f, false,
         Join({kCarryArms,
               {Keys(Body, Turn, {{0, {3, 0, 0}}, {0.4f, {-8, 0, 0}}, {1, Vec3(0)}}),
                Keys(Pose, Size, {{0, Vec3(1)}, {0.4f, {1.08f, 0.92f, 1.08f}}, {1, Vec3(1)}}),
                Keys(LegL, Turn, {{0, {-18, 0, 0}}, {1, Vec3(0)}}),
                Keys(LegR, Turn, {{0, {18, 0, 0}}, {1, Vec3(0)}})}})},
        {"Appear",
         0.5f,
         false,
         {Keys(Pose, Size,
               {{0, Vec3(0)},
                {0.45f, {1.3f, 0.7f, 1.3f}},
                {0.7f, {0.85f, 1.2f, 0.85f}},
                {0.88f, {1.05f, 0.96f, 1.05f}},
                {1, Vec3(1)}}),
          Keys(Pose, Move, {{0, Vec3(0)}, {0.45f, Vec3(0)}, {0.7f, {0, 0.15f, 0}}, {1, Vec3(0)}})}},
        {"Attack",
         0.9f,
         true,
         {Keys(Body, Turn,
               {{0, Vec3(0)}, {0.35f, {-15, 12, 0}}, {0.5f, {22, -10, 0}}, {0.75f, {5, 0, 0}}, {1, Vec3(0)}}),
          Keys(ArmR, Turn,
               {{0, Vec3(0)},
                {0.35f, {35, 0, 20}},
                {0.5f, {-100, 0, -10}},
                {0.8f, {-20, 0, 0}},
                {1, Vec3(0)}}),
          Keys(Pose, Move,
               {{0, Vec3(0)},
                {0.35f, {0, 0, -0.1f}},
                {0.5f, {0, 0.05f, 0.35f}},
                {0.8f, {0, 0, 0.05f}},
                {1, Vec3(0)}}),
          Keys(Pose, Size,
               {{0.3f, Vec3(1)},
                {0.35f, {1.08f, 0.92f, 1.08f}},
                {0.5f, {0.94f, 1.06f, 0.94f}},
                {0.7f, Vec3(1)}})},
         {},
         {},
         {{0.5f, kAttackEvent}}},
        {"Dead",
         0.7f,
         false,
         {Keys(Pose, Turn, {{0, Vec3(0)}, {0.2f, {0, 0, 10}}, {0.7f, {0, 0, -90}}, {1, {0, 0, -90}}}),
          Keys(Pose, Move, {{0, Vec3(0)}, {0.3f, {0, 0.2f, 0}}, {0.7f, {0, 0.3f, 0}}, {1, {0, 0.3f, 0}}}),
          Keys(Eyes, Size, {{0, Vec3(1)}, {0.5f, {1, 0.12f, 1}}, {1, {1, 0.12f, 1}}})}},
        {"Skill_1",
         1.4f,
         false,
         {Keys(Pose, Move,
               {{0, Vec3(0)}, {0.15f, {0, -0.1f, 0}}, {0.4f, {0, 0.55f, 0}}, {0.7f, Vec3(0)}, {1, Vec3(0)}}),
          Keys(Pose, Size,
               {{0, Vec3(1)},
                {0.15f, {1.15f, 0.85f, 1.15f}},
                {0.3f, {0.9f, 1.12f, 0.9f}},
                {0.6f, Vec3(1)},
                {0.72f, {1.12f, 0.88f, 1.12f}},
                {0.85f, Vec3(1)}}),
          Keys(ArmL, Turn, {{0, Vec3(0)}, {0.4f, {-40, 0, -140}}, {0.55f, {-70, 0, 0}}, {1, Vec3(0)}}),
          Keys(ArmR, Turn, {{0, Vec3(0)}, {0.4f, {-40, 0, 140}}, {0.55f, {-70, 0, 0}}, {1, Vec3(0)}}),
          Keys(Body, Turn, {{0.4f, {-10, 0, 0}}, {0.55f, {18, 0, 0}}, {0.8f, Vec3(0)}})},
         {},
         {},
         {{0.55f, kAttackEvent}}},
        {"Skill_2",
         1.2f,
         false,
         {Keys(Pose, Turn,
               {{0, Vec3(0)},
                {0.2f, {0, -30, 0}},
                {0.45f, {0, 360, 0}},
                {0.7f, {0, 720, 0}},
                {1, {0, 720, 0}}}),
          Keys(ArmL, Turn, {{0, Vec3(0)}, {0.25f, {0, 0, -85}}, {0.7f, {0, 0, -85}}, {1, Vec3(0)}}),
          Keys(ArmR, Turn, {{0, Vec3(0)}, {0.25f, {0, 0, 85}}, {0.7f, {0, 0, 85}}, {1, Vec3(0)}}),
          Keys(Pose, Move, {{0, Vec3(0)}, {0.45f, {0, 0.2f, 0.2f}}, {0.7f, {0, 0, 0.3f}}, {1, Vec3(0)}})},
         {},
         {},
         {{0.6f, kAttackEvent}}},
        {"Charge",
         0.5f,
         true,
         {Hold(Pose, Move, {0, -0.06f, 0}), Hold(ArmL, Turn, {-60, 0, 25}), Hold(ArmR, Turn, {-60, 0, -25}),
          Hold(Body, Turn, {12, 0, 0}), Shake(Pose, {0, 0, 1}, 2, 3),
          Keys(Pose, Size, {{0, Vec3(1)}, {0.5f, {1.05f, 1.04f, 1.05f}}, {1, Vec3(1)}})}},
        {"TakeDamage",
         0.45f,
         false,
         {Keys(Pose, Turn, {{0, Vec3(0)}, {0.2f, {-18, 0, 0}}, {1, Vec3(0)}}),
          Keys(Pose, Move, {{0, Vec3(0)}, {0.2f, {0, 0.05f, -0.18f}}, {1, Vec3(0)}}),
          Keys(Pose, Size,
               {{0, Vec3(1)}, {0.15f, {1.12f, 0.88f, 1.12f}}, {0.4f, {0.95f, 1.05f, 0.95f}}, {1, Vec3(1)}}),
          Keys(Eyes, Size, {{0, Vec3(1)}, {0.15f, {1.2f, 0.2f, 1}}, {0.6f, Vec3(1)}})}},
    };
    // Some rows above are made to meet: StartMove leaves Body at 6 degrees and the legs at -20 and
    // 20, which is where StopMove begins, and the carry pair meets at 3 and at -18 and 18. Change
    // both rows of a pair together.
    return rows;
}

}  // namespace

// The span owns nothing, but stays valid because the table is static and const. New rows must go
// in the place of their state, since callers may pick a row by its position.
std::span<const ClipRow> ClipBook::CharacterRows() {
    // CharacterTable has to return a reference for this: a span made from a returned copy would
    // point at freed memory.
    return CharacterTable();
}

const ClipRow& ClipBook::BlinkRow() {
    // A quick close and open every 3.3 s, and a double blink now and then (every other loop
    // would be too regular, so the second close sits at an odd place in the loop).
    static const ClipRow row{
        "Blink",
        3.3f,
        true,
        {Keys(Eyes, Size,
              {{0, Vec3(1)}, {0.88f, Vec3(1)}, {0.91f, {1, 0.08f, 1}}, {0.94f, Vec3(1)}, {1, Vec3(1)}})}};
    return row;
}

std::span<const ClipRow> ClipBook::EggRows() {
    // Event times match the keys they belong to. Move breaks at 0.35 and 0.8, its two squashes,
    // which is 0.77 s and 1.76 s into the clip. Jump breaks at its squash at 0.2 and opens at
    // 0.55, the top of the hop, while the crown is turning between its keys at 0.5 and 0.62. Jump
    // does not loop and its last keys keep the egg raised, enlarged and open.
    static const std::vector<ClipRow> rows{
        {"Idle",
         1.6f,
         true,
         {Keys(Pose, Turn, {{0, {0, 0, -4}}, {0.5f, {0, 0, 4}}, {1, {0, 0, -4}}}),
          Keys(Pose, Size, {{0, Vec3(1)}, {0.5f, {1.03f, 0.97f, 1.03f}}, {1, Vec3(1)}})}},
        // Wobbling harder and harder, cracking twice.
        {"Move",
         2.2f,
         false,
         {Keys(Pose, Turn,
               {{0, Vec3(0)},
                {0.1f, {0, 0, -10}},
                {0.2f, {0, 0, 10}},
                {0.3f, {0, 0, -12}},
                {0.4f, {0, 0, 12}},
                {0.5f, {0, 0, -15}},
                {0.6f, {0, 0, 15}},
                {0.7f, {0, 0, -18}},
                {0.8f, {0, 0, 18}},
                {0.9f, {0, 0, -10}},
                {1, Vec3(0)}}),
          Keys(Pose, Size,
               {{0.3f, Vec3(1)},
                {0.35f, {1.1f, 0.9f, 1.1f}},
                {0.42f, Vec3(1)},
                {0.75f, Vec3(1)},
                {0.8f, {1.12f, 0.88f, 1.12f}},
                {0.88f, Vec3(1)}})},
         {},
         {},
         {{0.35f, kEggBreakEvent}, {0.8f, kEggBreakEvent}}},
        // Squash, hop, burst open at the top.
        {"Jump",
         1.0f,
         false,
         {Keys(Pose, Move, {{0, Vec3(0)}, {0.2f, {0, -0.05f, 0}}, {0.55f, {0, 0.6f, 0}}, {1, {0, 0.6f, 0}}}),
          Keys(Pose, Size,
               {{0, Vec3(1)},
                {0.2f, {1.25f, 0.75f, 1.25f}},
                {0.4f, {0.85f, 1.2f, 0.85f}},
                {0.55f, Vec3(1.15f)},
                {1, Vec3(1.15f)}}),
          Keys(Pose, Turn, {{0, Vec3(0)}, {0.55f, {0, 90, 0}}, {1, {0, 90, 0}}}),
          // The crown flips open like a lid about its rim.
          Keys(OnPose(kEggCrown), Turn,
               {{0, Vec3(0)}, {0.5f, Vec3(0)}, {0.62f, {0, 0, -85}}, {1, {0, 0, -95}}})},
         {},
         {},
         {{0.2f, kEggBreakEvent}, {0.55f, kEggOpenEvent}}},
    };
    return rows;
}

std::span<const ClipRow> ClipBook::VehicleRows() {
    // The wheels make one full turn per loop, or 2.5 turns a second at 0.4 s. As 360 degrees is
    // the same position as 0, the loop has no visible seam, and the key at 180 marks the half turn
    // between two ends that look alike. Two bobs per loop make the frame rise every 0.2 s.
    static const std::vector<ClipRow> rows{
        {"Idle", 1.2f, true, {Bob(0.015f, 1)}},
        {"Move",
         0.4f,
         true,
         {Bob(0.025f, 2), Hold(Pose, Turn, {-3, 0, 0}),
          Keys(OnPose(kFrontWheel), Turn, {{0, Vec3(0)}, {0.5f, {180, 0, 0}}, {1, {360, 0, 0}}}),
          Keys(OnPose(kBackWheel), Turn, {{0, Vec3(0)}, {0.5f, {180, 0, 0}}, {1, {360, 0, 0}}})}},
    };
    return rows;
}

// The match is exact, including case, so a state's name must be spelled as in its row. The pointer
// refers to the static table: it stays valid and must not be deleted.
const ClipRow* ClipBook::FindCharacterRow(std::string_view name) {
    // Going through the rows by reference matters, because the address of a copy would be dead
    // after the loop. If two rows shared a name, the first would win.
    for (const ClipRow& row : CharacterTable())
        if (row.name == name) return &row;
    // Blink, egg and vehicle rows are not searched: "Blink" ends here, while "Idle" gives the
    // character's clip, not the egg's. Callers must check for null.
    return nullptr;
}

}  // namespace content
