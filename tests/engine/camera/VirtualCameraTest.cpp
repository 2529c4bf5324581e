/*
 * Drives a virtual camera through whole world frames and checks where the main camera ends up.
 * Tests set targets, damping or noise on the virtual camera, step the world, then read the pose
 * its brain gave the main camera. That pose is compared with the virtual camera's own transform or
 * its target, so each check needs a frame to run first.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraService.h"
#include "engine/camera/CameraWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"

using namespace engine;

namespace {

// Moves its object in LateUpdate, the last moment game code moves things in a frame.
struct LateMover : Component {
    Vec3 step{1, 0, 0};
    void LateUpdate() override { transform().Translate(step); }
};

class VirtualCameraTest : public CameraWorldTest {
  protected:
    GameObject* player = world.CreateGameObject("player");
    VirtualCamera* follow = world.CreateGameObject("Follow")->AddComponent<VirtualCamera>();
};

TEST_F(VirtualCameraTest, FollowJumpsOnActivationThenDampsPerAxis) {
    follow->follow = player;
    follow->followOffset = Vec3(0, 16, -9);
    follow->followDamping = Vec3(1, 0, 1);
    player->transform().SetPosition(Vec3(3, 0, 0));
    Frames(1);
    EXPECT_EQ(Seen(), Vec3(3, 16, -9));
    player->transform().SetPosition(Vec3(13, 2, 0));
    Frames(10);
    // Ten frames of 0.1 s make up the 1 s damping time. The gap on x was 13 - 3 = 10, and 1% of it
    // is left, so x is about 12.9. Two more seconds shrink it to about 0.00001.
    EXPECT_NEAR(Seen().x, 13 - 10 * 0.01f, 1e-3f) << "99% of the gap in the damping time";
    EXPECT_EQ(Seen().y, 18) << "no damping on y";
    Frames(20);
    EXPECT_NEAR(Seen().x, 13, 1e-4f);
}

TEST_F(VirtualCameraTest, FollowRunsAfterLateUpdateSoTheViewNeverLags) {
    player->AddComponent<LateMover>();
    follow->follow = player;
    follow->followOffset = Vec3(0, 5, 0);
    for (int i = 0; i < 5; ++i) {
        world.Frame(0.1);
        // The mover shifts the player by 1 on x every frame, so a camera that read it before
        // LateUpdate would be exactly one step behind.
        EXPECT_EQ(Seen(), player->transform().position() + Vec3(0, 5, 0));
    }
}

TEST_F(VirtualCameraTest, LookAtTurnsTheViewToTheTarget) {
    follow->transform().SetPosition(Vec3(0, 10, -10));
    follow->lookAt = player;
    Frames(1);
    const Vec3 forward = cameraObject->transform().forward();
    EXPECT_NEAR(glm::dot(forward, glm::normalize(Vec3(0, -10, 10))), 1, 1e-5f);
}

TEST_F(VirtualCameraTest, NoiseMovesTheViewWithinItsAmplitudeAndGainZeroIsStill) {
    follow->transform().SetPosition(Vec3(0, 5, 0));
    follow->noise = {.positionAmplitude = Vec3(0.5f), .rotationAmplitudeDegrees = Vec3(2), .frequency = 3};
    Frames(1);
    Vec3 previous = Seen();
    int moved = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        const Vec3 offset = Seen() - Vec3(0, 5, 0);
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(offset[axis]), 0.5f + 1e-5f);
        moved += Seen() != previous;
        previous = Seen();
    }
    // At least 16 of the 20 frames must differ from the one before.
    EXPECT_GT(moved, 15);
    EXPECT_EQ(follow->transform().position(), Vec3(0, 5, 0)) << "noise is never written back";

    follow->amplitudeGain = 0;
    Frames(1);
    const Vec3 still = Seen();
    const Quat turned = cameraObject->transform().rotation();
    Frames(10);
    EXPECT_EQ(Seen(), still);
    EXPECT_EQ(still, Vec3(0, 5, 0));
    EXPECT_EQ(cameraObject->transform().rotation(), turned);
}

TEST_F(VirtualCameraTest, ShakeFadesWithAnAmplitudeTween) {
    follow->noise = {.positionAmplitude = Vec3(1), .frequency = 5};
    follow->amplitudeGain = 0;
    Frames(1);
    follow->amplitudeGain = 2;
    follow->TweenAmplitudeGain(0, 0.5f).SetEase(Ease::Linear);
    // Six frames last 0.6 s, just past the end of the 0.5 s tween.
    Frames(6);
    EXPECT_EQ(follow->amplitudeGain, 0);
    EXPECT_EQ(Seen(), Vec3(0));
}

}  // namespace
