/*
 * Inspects the animator controllers for characters, rides and eggs as plain data: nothing is
 * played, the tests walk layers, states and clips and sample the curves directly. Layer 0 holds
 * the body states, and for characters layer 1 holds the blink. Expected state names come from the
 * ObjectState name table, so an enum value without a matching state fails here. Small helpers find
 * a state by name, list a clip's event names and turn its motion into numbers that can be
 * compared.
 */
#include "content/cast/CastControllers.h"

#include <gtest/gtest.h>

#include <set>

#include "content/cast/ClipBook.h"
#include "content/cast/Rig.h"
#include "core/data/EnumNames.h"
#include "world/states/ObjectState.h"

using namespace content;

namespace {

// Gives null for an unknown name, which FindState reports as a negative index. The pointer leads
// into the layer's own list of states, so it must not outlive the controller.
const engine::AnimatorState* StateNamed(const engine::AnimatorLayer& layer, std::string_view name) {
    const int index = layer.FindState(name);
    return index < 0 ? nullptr : &layer.states[static_cast<size_t>(index)];
}

// Keeps the clip's own order and any repeats, so a comparison with the result also checks how
// often an event fires.
std::vector<std::string> EventNames(const engine::AnimationClip& clip) {
    std::vector<std::string> names;
    for (const engine::AnimationEvent& event : clip.events()) names.push_back(event.functionName);
    return names;
}

// A pose sampled from every curve of a clip at a few times: two clips that share it move
// the same way.
std::vector<float> Fingerprint(const engine::AnimationClip& clip) {
    // Times are shares of the length, so a 2 s clip is read at 0, 0.6, 1.2 and 1.8 s. Each set of
    // curves adds 4 times x 3 curves x 3 components = 36 numbers. Joint paths are not part of the
    // result.
    std::vector<float> values;
    for (const engine::TransformCurves& curves : clip.transformCurves()) {
        for (float share : {0.0f, 0.3f, 0.6f, 0.9f}) {
            const float t = share * clip.length();
            for (const engine::Vec3Curve* curve : {&curves.position, &curves.euler, &curves.scale}) {
                const engine::Vec3 v = curve->Evaluate(t);
                values.insert(values.end(), {v.x, v.y, v.z});
            }
        }
    }
    return values;
}

}  // namespace

TEST(CastControllersTest, EveryCharacterStateIsAStatePlayingADistinctClipOfItsName) {
    const engine::AnimatorLayer& base = CastControllers::Character()->layer(0);
    // The first set catches two states that share one clip object, the second catches separate
    // clips whose samples are equal number for number.
    std::set<const engine::AnimationClip*> clips;
    std::set<std::vector<float>> motions;
    for (const auto& [value, name] : EnumNames<ObjectState>::values) {
        SCOPED_TRACE(name);
        const engine::AnimatorState* state = StateNamed(base, name);
        ASSERT_NE(state, nullptr);
        ASSERT_NE(state->clip, nullptr);
        EXPECT_EQ(state->clip->name(), name);
        EXPECT_FALSE(state->clip->transformCurves().empty()) << "the clip moves the rig";
        EXPECT_TRUE(clips.insert(state->clip.get()).second);
        EXPECT_TRUE(motions.insert(Fingerprint(*state->clip)).second) << "no two states move alike";
    }
    EXPECT_EQ(base.defaultState, "Idle");
}

TEST(CastControllersTest, ClipsOnlyMoveJointsThatRestAtTheirParentsOrigin) {
    // Position curves are allowed on these three joints alone; turning and scaling are not
    // restricted here.
    const std::set<std::string> movable{Rig::Path(Joint::Pose), Rig::Path(Joint::Zs),
                                        Rig::Path(Joint::Heart)};
    for (const engine::AnimationClipPtr& clip : CastControllers::Character()->animationClips()) {
        for (const engine::TransformCurves& curves : clip->transformCurves()) {
            if (!curves.animatesPosition()) continue;
            EXPECT_TRUE(movable.count(curves.path)) << clip->name() << " moves " << curves.path;
        }
    }
}

TEST(CastControllersTest, LoopingClipsEndWhereTheyStart) {
    for (const engine::AnimationClipPtr& clip : CastControllers::Character()->animationClips()) {
        if (!clip->loop()) continue;
        for (const engine::TransformCurves& curves : clip->transformCurves()) {
            // A part shrunk to nothing at the seam may jump back unseen (the rising Zs).
            const bool hiddenAtSeam = curves.animatesScale() &&
                                      glm::length(curves.scale.Evaluate(0)) < 1e-4f &&
                                      glm::length(curves.scale.Evaluate(clip->length())) < 1e-4f;
            for (const engine::Vec3Curve* curve : {&curves.position, &curves.euler, &curves.scale}) {
                // A hidden part is excused for its position only: its turn and its scale must
                // still meet at the seam.
                if (curve->empty() || (hiddenAtSeam && curve == &curves.position)) continue;
                // A spin from 0 to 360 degrees has a distance of 360 and leaves a remainder of 0,
                // while ending 5 degrees off leaves 5 and fails. Position and scale go through the
                // same remainder, which leaves differences below 360 as they are.
                const engine::Vec3 start = curve->Evaluate(0), end = curve->Evaluate(clip->length());
                // Turns may come round a full circle.
                EXPECT_NEAR(std::fmod(glm::distance(start, end), 360.0f), 0, 1e-3f)
                    << clip->name() << " " << curves.path;
            }
        }
    }
}

TEST(CastControllersTest, FightingAndHatchingClipsRaiseTheEventsTheGameWaitsFor) {
    struct Row {
        const engine::AnimatorControllerPtr& controller;
        std::string state;
        // Compared as a whole list, so order and repeats count: the egg's Move must raise Break
        // twice, and its Jump must raise Break before Open.
        std::vector<std::string> events;
        bool loop;
    };
    const Row rows[] = {
        {CastControllers::Character(), "Attack", {"attack"}, true},
        {CastControllers::Character(), "Skill_1", {"attack"}, false},
        {CastControllers::Character(), "Skill_2", {"attack"}, false},
        {CastControllers::Egg(), "Move", {"Break", "Break"}, false},
        {CastControllers::Egg(), "Jump", {"Break", "Open"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const engine::AnimatorState* state = StateNamed(row.controller->layer(0), row.state);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(EventNames(*state->clip), row.events);
        EXPECT_EQ(state->clip->loop(), row.loop);
    }
    EXPECT_EQ(StateNamed(CastControllers::Character()->layer(0), "Attack")->speedParameter, "attackSpeed");
}

TEST(CastControllersTest, AnEggTappedOnceStillWobblesOnIntoItsBurst) {
    const engine::AnimatorState* move = StateNamed(CastControllers::Egg()->layer(0), "Move");
    ASSERT_NE(move, nullptr);
    // Exactly one way out, so the checks on front() below describe the only route from the wobble.
    ASSERT_EQ(move->transitions.size(), 1u);
    EXPECT_EQ(move->transitions.front().destination, "Jump");
    EXPECT_TRUE(move->transitions.front().hasExitTime);
}

TEST(CastControllersTest, ARideAnswersToEveryStateItsRiderCanBeIn) {
    const engine::AnimatorLayer& base = CastControllers::Ride()->layer(0);
    for (const auto& [value, name] : EnumNames<ObjectState>::values) {
        const engine::AnimatorState* state = StateNamed(base, name);
        ASSERT_NE(state, nullptr) << name;
        // Matches Move anywhere in the name, so a compound moving state must share the ride's one
        // Move clip. The other states only have to exist, apart from IdleMoto, which is checked
        // after the loop.
        const bool driving = std::string_view(name).find("Move") != std::string_view::npos;
        if (driving) {
            EXPECT_EQ(state->clip->name(), "Move") << name;
        }
    }
    EXPECT_EQ(StateNamed(base, "IdleMoto")->clip->name(), "Idle");
}

TEST(CastControllersTest, TheBlinkLoopsOnAnAdditiveLayerThatOnlyTouchesTheEyes) {
    const auto& controller = CastControllers::Character();
    ASSERT_EQ(controller->layerCount(), 2);
    const engine::AnimatorLayer& face = controller->layer(1);
    EXPECT_EQ(face.blending, engine::AnimatorLayerBlending::Additive);
    // The limit to the eyes is checked twice: here in the layer's mask, and below in the paths of
    // the blink clip's own curves.
    EXPECT_EQ(face.mask, std::vector<std::string>{Rig::Path(Joint::Eyes)});
    ASSERT_EQ(face.states.size(), 1u);
    EXPECT_TRUE(face.states.front().clip->loop());
    for (const auto& curves : face.states.front().clip->transformCurves())
        EXPECT_EQ(curves.path, Rig::Path(Joint::Eyes));
}
