/*
 * Exercises the camera rigs one by one on a simulated touch screen: billboard, shake, fixed
 * viewpoints, cinematic, map pan and zoom, perspective pan, pinch, a follow rig with members, and
 * tap raycasts. The fixture makes one camera tagged as the main camera, and the tests attach a rig
 * to it or to an object of their own. Fingers go down, move and lift through the input service
 * with a frame after each step, since the rigs react to touches as frames pass. Poses are compared
 * within tolerances because many of the moves are tweens.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/TouchWorld.h"
#include "engine/base/Log.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/rigs/CameraCinematic.h"
#include "player/rigs/CameraMove.h"
#include "player/rigs/CameraRaycast.h"
#include "player/rigs/CameraZoomPan.h"
#include "player/rigs/FacingFollowCamera.h"
#include "player/rigs/ITapable.h"
#include "player/rigs/MoveFollowCamera.h"
#include "player/rigs/OrthographicPanCamera.h"
#include "player/rigs/PerspectivePanCamera.h"
#include "player/rigs/ScrollAndPinch.h"
#include "player/rigs/ViewrigShake.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Compares by distance, so the error on all three axes counts together, and strictly below the
// tolerance.
bool Near(Vec3 a, Vec3 b, float tolerance = 0.01f) {
    return glm::length(a - b) < tolerance;
}

class RigsTest : public TouchWorldTest {
  protected:
    // A step of 1/50 s makes the timings below come out in whole or nearly whole frames:
    // Seconds(0.5) is 25 of them.
    RigsTest() : TouchWorldTest(1.0 / 50) {
        cameraObject = world.CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(RigsTest, ABillboardFacesTheWayTheCameraFaces) {
    cameraObject->transform().SetEulerAngles({40, 130, 0});
    GameObject* sign = world.CreateGameObject("Sign");
    // The sign stands off to the side, which separates copying the camera's orientation from
    // turning towards its position. From here the two would give different directions.
    sign->transform().SetPosition({5, 1, 5});
    sign->AddComponent<FacingFollowCamera>();
    Frame();
    EXPECT_TRUE(Near(sign->transform().forward(), cameraObject->transform().forward(), 1e-3f));
    EXPECT_TRUE(Near(sign->transform().up(), cameraObject->transform().up(), 1e-3f));
}

TEST_F(RigsTest, AShakeFallsInAStraightLineToNothing) {
    GameObject* view = world.CreateGameObject("View");
    auto* virtualCamera = view->AddComponent<engine::VirtualCamera>();
    auto* shake = view->AddComponent<ViewrigShake>();
    // The component registers itself as the shared instance as soon as it is added, before a frame
    // has run.
    EXPECT_EQ(ViewrigShake::Instance(), shake);
    shake->ShakeCamera(4, 1);
    EXPECT_FLOAT_EQ(virtualCamera->amplitudeGain, 4);
    Seconds(0.5);
    // 4 * (1 - 0.5) = 2 at half time. The tolerance of 0.1 exceeds the 0.08 that the gain loses in
    // one 0.02 s frame.
    EXPECT_NEAR(virtualCamera->amplitudeGain, 2, 0.1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(virtualCamera->amplitudeGain, 0);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(RigsTest, FixedViewpointsSetPoseAndLensAndRememberTheMineView) {
    cameraObject->transform().SetPosition({3, 24, 11});
    auto* views = cameraObject->AddComponent<CameraMove>();
    Frame();
    struct Case {
        CameraMoveType type;
        Vec3 position;
        float fieldOfView;
    };
    // Mine comes last on purpose: the two views before it move the camera far away, so returning
    // to z = 5 proves the remembered place is used and not the z = 11 the camera had at the start.
    const Case cases[] = {{CameraMoveType::Battle, {-105, 23, 23}, 60},
                          {CameraMoveType::Build, {100, 24, 11}, 35},
                          {CameraMoveType::Mine, {3, 24, 5}, 35}};
    cameraObject->transform().SetPosition({3, 24, 5});  // the player dragged the mine view
    for (const Case& c : cases) {
        views->OnMoveCamera(c.type);
        EXPECT_TRUE(Near(cameraObject->transform().position(), c.position)) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.fieldOfView);
    }
    views->MoveCameraZ(-1);
    // From 5 to -1 the midpoint is 2. The next wait brings the total to 0.875 s, past the end of
    // the slide.
    Seconds(0.375);
    EXPECT_NEAR(cameraObject->transform().position().z, 2, 0.15) << "a linear slide, half way at half time";
    Seconds(0.5);
    EXPECT_NEAR(cameraObject->transform().position().z, -1, 1e-3);
    views->LockCamera(true);
    // CanMove is static while LockCamera is called on one instance, so the lock applies beyond
    // this one component. It is released again before the test ends.
    EXPECT_FALSE(CameraMove::CanMove());
    views->LockCamera(false);
    EXPECT_TRUE(CameraMove::CanMove());
}

TEST_F(RigsTest, ACinematicGoesOutAndComesBackThenRunsItsAction) {
    cameraObject->transform().SetPosition({0, 10, 20});
    auto* movie = cameraObject->AddComponent<CameraCinematic>();
    movie->position = {4, 6, 5};
    movie->rotation = {20, 90, 0};
    Frame();
    movie->StartEffect();
    Seconds(1.1);
    // The parts of the position are not treated alike: y is taken as it stands, 6, while z is
    // subtracted from the starting depth, 20 - 5 = 15.
    EXPECT_TRUE(Near(cameraObject->transform().position(), {4, 6, 15}));
    bool done = false;
    // The callback belongs to the end of the return trip, so the flag is checked only after that
    // trip has had its time.
    movie->EndEffect([&] { done = true; });
    Seconds(1.1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Near(cameraObject->transform().position(), {0, 10, 20}));
    // The camera began unrotated, so looking along +z again shows that the 90 degree turn was
    // undone as well as the move.
    EXPECT_TRUE(Near(cameraObject->transform().forward(), {0, 0, 1}, 1e-3f));
}

TEST_F(RigsTest, TheMapViewStaysInsideTheMapAndZoomsWithinItsSizes) {
    camera->orthographic = true;
    camera->orthographicSize = 4;
    cameraObject->transform().SetPosition({0, 0, -10});
    GameObject* map = world.CreateGameObject("Map");
    auto* renderer =
        map->AddComponent<engine::MeshRenderer>(engine::Primitives::Box({20, 30, 0.2f}), nullptr);
    // The object is switched off while the rig is added and filled in, so that it starts with its
    // map and size limits already set.
    cameraObject->SetActive(false);
    auto* pan = cameraObject->AddComponent<CameraZoomPan>();
    pan->mapRenderer = renderer;
    pan->minCamSize = 2;
    pan->maxCamSize = 6;
    pan->zoomStep = 3;
    cameraObject->SetActive(true);
    // The orthographic size is half the view's height, so size times aspect is half its width. The
    // camera has to stay that far inside each side edge.
    const float width = 4 * camera->aspect();
    struct Case {
        Vec3 target, expected;
    };
    // The map reaches 10 to each side and 15 up and down. At x = 50 the camera is held at 10 -
    // width; at y = -50 it is held at -15 + 4 = -11. Depth passes through unchanged.
    const Case cases[] = {{{0, 0, -10}, {0, 0, -10}},
                          {{50, 0, -10}, {10 - width, 0, -10}},
                          {{-50, -50, -10}, {-10 + width, -11, -10}}};
    for (const Case& c : cases) EXPECT_TRUE(Near(pan->ClampCamera(c.target), c.expected)) << c.target.x;
    // 4 + 3 = 7 is cut to 6. Zooming in then gives 3, and a further step would give 0, which is
    // raised to 2.
    pan->ZoomOut();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6);
    pan->ZoomIn();
    pan->ZoomIn();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2);

    // A drag moves the map with the finger: the view goes the other way.
    input.FingerDown(0, {270, 480});
    Frame();
    input.FingerMove(0, {170, 480});
    Frame();
    input.FingerUp(0, {170, 480});
    Frame();
    // At size 2 the view is 4 units high over 960 pixels, so 100 pixels make about 0.417 units.
    // The sign is positive because the finger went left.
    EXPECT_NEAR(cameraObject->transform().position().x, 100 * (2 * 2.0f / 960), 1e-3)
        << "100 pixels at size 2";
}

TEST_F(RigsTest, OrthographicZoomStaysWithinItsLimits) {
    camera->orthographic = true;
    camera->orthographicSize = 5;
    auto* rig = cameraObject->AddComponent<OrthographicPanCamera>();
    // A positive amount zooms in, which shrinks the size. Both calls overshoot far enough to end
    // on a limit, 1 and then 8.
    rig->Zoom(10);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1);
    rig->Zoom(-20);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
}

TEST_F(RigsTest, APerspectiveDragPansOnlyWhenUnlockedAndWithinItsLimits) {
    cameraObject->transform().SetPosition({0, 20, -10});
    cameraObject->transform().SetEulerAngles({60, 0, 0});
    auto* rig = cameraObject->AddComponent<PerspectivePanCamera>();
    rig->planeDirection = {0, 1, 0};
    // The limits apply to x and z here: a range of 0 to 0 for y does not pull the camera down from
    // its height of 20.
    rig->restrictMin = {-5, 0, -12};
    rig->restrictMax = {5, 0, 0};
    rig->damping = 50;
    rig->zoomOutMin = 10;
    rig->zoomOutMax = 30;
    rig->zoomOffset = {0, 10, 0};
    Frame();
    const Vec3 underCentre = rig->GetWorldPosition(0);  // no finger: the bottom-left corner's ray
    EXPECT_NEAR(underCentre.y, 0, 1e-3) << "the point lies on the ground plane";

    // Ten small moves with a frame after each imitate a real drag, so the pan gathers from many
    // deltas and not from one jump.
    auto drag = [&](Vec2 from, Vec2 to) {
        input.FingerDown(0, from);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            input.FingerMove(0, glm::mix(from, to, i / 10.0f));
            Frame();
        }
        input.FingerUp(0, to);
        Frame();
    };
    drag({270, 480}, {100, 480});
    EXPECT_TRUE(Near(cameraObject->transform().position(), {0, 20, -10})) << "locked by default";
    rig->SetIsLock(false);
    drag({270, 480}, {100, 480});
    EXPECT_GT(cameraObject->transform().position().x, 0.5f) << "the ground follows the finger";
    // The target lies far off the screen, so the pan must run into the x limit of 5. The extra
    // 0.001 allows for rounding.
    drag({270, 480}, {-4000, 480});
    EXPECT_LE(cameraObject->transform().position().x, 5.001f);

    const float heightBefore = cameraObject->transform().position().y;
    rig->Zoom(1);
    EXPECT_LT(cameraObject->transform().position().y, heightBefore);
    // From 15 a step of 10 down would end at 5, below the minimum of 10. The rig rejects the whole
    // step and does not stop at the bound, so the height stays exactly 15.
    cameraObject->transform().SetPosition({0, 15, -10});
    rig->Zoom(1);
    EXPECT_FLOAT_EQ(cameraObject->transform().position().y, 15)
        << "a step below the lowest height is refused";
}

TEST_F(RigsTest, APinchMovesTowardTheFingersWithinTheHeightBounds) {
    cameraObject->transform().SetPosition({0, 20, 0});
    cameraObject->transform().SetEulerAngles({90, 0, 0});
    GameObject* ground = world.CreateGameObject("Ground");
    // The rig sits on the ground object, not on the camera, yet it is the main camera that moves.
    auto* rig = ground->AddComponent<ScrollAndPinch>();
    rig->CameraUpperHeightBound = 5;
    rig->CameraLowerHeightBound = 12;
    // Each argument is the distance of a finger from the centre, half of the span. Only the ratio
    // of the two spans matters to the zoom.
    auto pinch = [&](float fromApart, float toApart) {
        // Opening symmetrically about the middle keeps the pinch centre fixed, so the camera's
        // height is the only thing worth checking.
        const Vec2 centre{270, 480};
        input.FingerDown(0, centre - Vec2(fromApart, 0));
        input.FingerDown(1, centre + Vec2(fromApart, 0));
        Frame();
        input.FingerMove(0, centre - Vec2(toApart, 0));
        input.FingerMove(1, centre + Vec2(toApart, 0));
        Frame();
        input.FingerUp(0, centre - Vec2(toApart, 0));
        input.FingerUp(1, centre + Vec2(toApart, 0));
        Frame();
    };
    // The height scales with the old span over the new: 20 * 50 / 100 = 10.
    pinch(50, 100);
    EXPECT_NEAR(cameraObject->transform().position().y, 10, 0.5)
        << "fingers twice as far apart: half as high";
    // Here 10 * 100 / 20 = 50, and the move is dropped as a whole: the height stays near 10 and
    // does not stop at a bound.
    pinch(100, 20);
    EXPECT_NEAR(cameraObject->transform().position().y, 10, 0.5)
        << "five times as high would leave the bounds";

    // These touches are built by hand and passed in directly, so the plane calculation is tested
    // without the input service or a frame.
    engine::Touch still{0, engine::TouchPhase::Stationary, {100, 100}, {0, 0}, {100, 100}};
    EXPECT_EQ(rig->PlanePositionDelta(still), Vec3(0));
    engine::Touch moved{0, engine::TouchPhase::Moved, {200, 100}, {100, 0}, {100, 100}};
    EXPECT_LT(rig->PlanePositionDelta(moved).x, 0) << "a finger moving right drags the plane right";
}

// A member that keeps pace with the follow rig, or one that always fails.
class Pacer : public engine::Component, public Camera_Module::Interface::ICameraMove {
  public:
    bool fails = false;
    void ExecuteMoveCamera(Vec3 pos, float) override {
        // Throws before touching the transform, so a failing member stays where it is.
        if (fails) throw std::runtime_error("broken member");
        transform().SetPosition(pos);
    }
    Vec3 GetMemberPosition() override { return transform().position(); }
};

TEST_F(RigsTest, TheFollowRigMovesItsMembersByTheSameOffsetPastAFailingOne) {
    auto* rig = cameraObject->AddComponent<Camera_Module::MoveFollowCamera>();
    auto* broken = world.CreateGameObject("Broken")->AddComponent<Pacer>();
    broken->fails = true;
    GameObject* balloonObject = world.CreateGameObject("Balloon");
    balloonObject->transform().SetPosition({1, 3, 2});
    auto* balloon = balloonObject->AddComponent<Camera_Module::ChildMoveFollowCamera>();
    // The broken member is registered ahead of the balloon, so the balloon moves only if the rig
    // carries on after the exception.
    rig->AddCameraMoveListener(*broken, *broken);
    rig->AddCameraMoveListener(*balloon, *balloon);
    // Adding the same member again must change nothing, otherwise it would be moved twice and the
    // count below would be 3.
    rig->AddCameraMoveListener(*balloon, *balloon);
    EXPECT_EQ(rig->MemberCount(), 2u);

    const uint64_t errorsBefore = engine::log::ErrorCount();
    rig->MoveCameraOffset({0, 0, 4}, 1);
    Seconds(0.5);
    // The offset adds to the unfinished move's goal and not to the place reached so far: 4 + 4 = 8
    // in total for the camera, and 2 + 8 = 10 for the balloon.
    rig->MoveCameraOffset({0, 0, 4}, 1);  // while the first plays: the same move, stretched
    Seconds(2.2);
    EXPECT_TRUE(Near(cameraObject->transform().position(), {0, 0, 8}));
    EXPECT_TRUE(Near(balloonObject->transform().position(), {1, 3, 10}));
    // Moves last many frames, yet a broken member logs once per MoveCameraOffset call, which keeps
    // a lasting fault from flooding the log.
    ASSERT_EQ(engine::log::ErrorCount(), errorsBefore + 2) << "one logged failure for each move";
    // rfind with a start position of 0 can match only at the very beginning, so this is a prefix
    // test that leaves the rest of the message free.
    EXPECT_EQ(engine::log::RecentErrors().back().rfind("Execute Move Camera Exception broken member", 0), 0u);

    // The member works again from here, so the reset can put it back without raising a further
    // error.
    broken->fails = false;
    rig->ResetCamera();
    // The reset takes effect within the call, with no frame run in between, and returns members to
    // where they stood before both moves.
    EXPECT_TRUE(Near(cameraObject->transform().position(), {0, 0, 0}));
    EXPECT_TRUE(Near(balloonObject->transform().position(), {1, 3, 2}));
    rig->RemoveCameraMoveListener(*balloon);
    EXPECT_EQ(rig->MemberCount(), 1u);
}

class Struck : public engine::Component, public Controller::Tap::ITapable {
  public:
    int taps = 0;
    Vec3 at{0};
    void TapToSceneNode(GameObject&, Vec3 hitPosition) override {
        ++taps;
        at = hitPosition;
    }
};

TEST_F(RigsTest, ATapIntoTheWorldReachesTheTappableObjectUnlessTheUiTakesIt) {
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<CameraRaycast>();
    GameObject* target = world.CreateGameObject("Crate");
    // A cube of 2 at the origin reaches from -1 to 1, and the camera looks along +z from z = -10,
    // so the ray meets it at z = -1.
    target->AddComponent<engine::BoxCollider>()->SetSize(Vec3(2));
    auto* struck = target->AddComponent<Struck>();
    Frame();
    // This is the middle of the screen, so the ray runs straight along the camera's forward axis.
    Tap({270, 480});
    EXPECT_EQ(struck->taps, 1);
    EXPECT_NEAR(struck->at.z, -1, 0.01) << "the ray strikes the crate's near face";

    // The canvas system joins only now, so the first tap ran in a world without any UI and the
    // second differs from it by the panel alone.
    world.AddService<engine::CanvasSystem>();
    GameObject* canvas = world.CreateGameObject("Ui");
    canvas->AddComponent<engine::Canvas>();
    GameObject* panel = engine::CreateUiObject("Panel", &canvas->transform());
    // Stretched over its parent, the panel lies under the tapped point and takes the touch before
    // the ray is cast into the world.
    engine::RectTransform::Of(*panel).Stretch();
    panel->AddComponent<engine::Image>();
    Frame();
    Tap({270, 480});
    EXPECT_EQ(struck->taps, 1);
}

}  // namespace
