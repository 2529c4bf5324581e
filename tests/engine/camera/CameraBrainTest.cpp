/*
 * Tests how the camera brain picks the live virtual camera and moves the real camera's view to it.
 * Tests change priorities or activation, run frames, and then read the view and the active blend.
 * The base fixture supplies the world, the brain, the camera and the frame helper. Its frames are
 * 0.1 s long, and the frame that starts a blend shows it at elapsed 0, so n frames after a change
 * give (n - 1) * 0.1 s of blend.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraService.h"
#include "engine/camera/CameraWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class CameraBrainTest : public CameraWorldTest {
  protected:
    // Creation order matters to callers: between equal priorities, the camera activated last wins.
    VirtualCamera* MakeCamera(const char* name, int priority, Vec3 position, float fieldOfView = 40) {
        GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->priority = priority;
        camera->lens.fieldOfView = fieldOfView;
        return camera;
    }
};

TEST_F(CameraBrainTest, HighestPriorityWinsAndTheDefaultBlendEasesOverItsSeconds) {
    VirtualCamera* main = MakeCamera("Main", 10, Vec3(0), 40);
    VirtualCamera* highlight = MakeCamera("Highlight", 5, Vec3(10, 0, 0), 60);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), main);
    EXPECT_FALSE(brain->IsBlending()) << "the first camera is shown at once";
    EXPECT_EQ(Seen(), Vec3(0));

    highlight->priority = 20;
    Frames(1);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), highlight);
    EXPECT_EQ(brain->ActiveBlend()->from.Get(), main);
    EXPECT_EQ(brain->ActiveBlend()->duration, 2);
    // The blend has only begun in this frame, so the view has not moved yet.
    EXPECT_EQ(Seen(), Vec3(0));
    // 10 more frames make 1 s of the 2 s blend. Position and field of view are both halfway: x = 5
    // and 50 degrees.
    Frames(10);
    EXPECT_NEAR(Seen().x, 5, 1e-3f) << "ease in-out is halfway at half time";
    EXPECT_NEAR(camera->fieldOfView, 50, 1e-3f);
    // Now at 1.9 s the blend still runs; the next frame reaches 2 s and ends it exactly on the
    // target.
    Frames(9);
    EXPECT_TRUE(brain->IsBlending());
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Seen(), Vec3(10, 0, 0));
    EXPECT_EQ(camera->fieldOfView, 60);
}

TEST_F(CameraBrainTest, CustomBlendForAPairAndCutToAny) {
    brain->customBlends = {{"Main", "Highlight", {BlendStyle::Linear, 0.5f}},
                           {"", "Tour", {BlendStyle::Cut, 0}}};
    MakeCamera("Main", 10, Vec3(0));
    VirtualCamera* highlight = MakeCamera("Highlight", 0, Vec3(10, 0, 0));
    VirtualCamera* tour = MakeCamera("Tour", 0, Vec3(0, 0, 7));
    Frames(1);
    highlight->priority = 20;
    Frames(3);
    // Three frames put 0.2 s on the blend, and 0.2 / 0.5 of the 10 units is 4.
    EXPECT_NEAR(Seen().x, 4, 1e-3f) << "linear over 0.5 s";
    EXPECT_EQ(brain->ActiveBlend()->duration, 0.5f);
    tour->priority = 30;
    // The blend to Highlight is still under way here; the cut drops it and shows Tour within one
    // frame.
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Seen(), Vec3(0, 0, 7));
}

TEST_F(CameraBrainTest, LatestActivatedWinsATieAndAnInactiveCameraIsNotLive) {
    VirtualCamera* a = MakeCamera("A", 10, Vec3(1, 0, 0));
    VirtualCamera* b = MakeCamera("B", 10, Vec3(2, 0, 0));
    brain->defaultBlend = {BlendStyle::Cut, 0};
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    b->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    b->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // Switching off and on again without a frame between still counts as a new activation, so A
    // moves ahead of B.
    a->SetEnabled(false);
    a->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(CameraBrainTest, CameraDestroyedMidBlendLeavesABlendFromWhereTheViewWas) {
    VirtualCamera* main = MakeCamera("Main", 10, Vec3(0));
    VirtualCamera* highlight = MakeCamera("Highlight", 20, Vec3(10, 0, 0));
    Frames(1);
    // Highlight is live by now, so this starts a blend back towards Main, which is then destroyed
    // on the way.
    main->priority = 30;
    Frames(5);
    world.Destroy(&main->gameObject());
    Frames(1);  // gone at the end of this frame
    // Main is still live during the frame that destroys it, so this view is the last one of the
    // broken blend and the point the next has to start from.
    const Vec3 before = Seen();
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), highlight);
    EXPECT_TRUE(brain->IsBlending());
    // The new blend starts from a stored view and not from a camera, so it has no source camera to
    // name.
    EXPECT_EQ(brain->ActiveBlend()->from.Get(), nullptr);
    EXPECT_NEAR(Seen().x, before.x, 1e-3f) << "no jump";
    // 2.5 s is more than the default 2 s, so the new blend has run out.
    Frames(25);
    EXPECT_EQ(Seen(), Vec3(10, 0, 0));
}

struct ClockCase {
    bool ignoreTimeScale;
    float elapsedAfterOneRealSecond;
};

// CameraBrainTest is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrainClockTest : public CameraBrainTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(BrainClockTest, BlendsOnTheBrainsClockAtTimeScaleZero) {
    brain->ignoreTimeScale = GetParam().ignoreTimeScale;
    MakeCamera("Main", 10, Vec3(0));
    VirtualCamera* highlight = MakeCamera("Highlight", 0, Vec3(10, 0, 0));
    Frames(1);
    // Set after the first frame, so Main is already live and only the blend runs with scaled time
    // standing still.
    Time::SetTimeScale(0);
    highlight->priority = 20;
    // One frame starts the blend and ten advance it: 1 s on the real clock, 0 on the scaled one.
    // Both are below the 2 s duration, so the blend must still be running.
    Frames(11);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_NEAR(brain->ActiveBlend()->elapsed, GetParam().elapsedAfterOneRealSecond, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, BrainClockTest, ::testing::Values(ClockCase{true, 1}, ClockCase{false, 0}));

TEST_F(CameraBrainTest, FieldOfViewTweenReachesTheCamera) {
    VirtualCamera* main = MakeCamera("Main", 10, Vec3(0), 40);
    main->TweenFieldOfView(35, 0.5f);
    // 0.6 s outlasts the 0.5 s tween, so the end value has to be met exactly.
    Frames(6);
    EXPECT_EQ(camera->fieldOfView, 35);
    world.Destroy(&main->gameObject());
    // The object goes at the end of the first frame; the second is the one that runs without a
    // live camera.
    Frames(2);
    EXPECT_EQ(camera->fieldOfView, 35) << "with no live camera the view stays";
}

}  // namespace
