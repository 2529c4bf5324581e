/*
 * Exercises the camera rig around a running player: single highlights, tours of queued stops,
 * tours that raise placed cameras, the main camera's tweens and the follower. Highlights and tours
 * of stops drive the same virtual camera, which tests watch through view, and they freeze the
 * player through the static stop flag, which several tests read to learn whether a camera is still
 * in charge. Tests step the simulated clock to just before and just after an expected change. The
 * waits add up within a test, so moving one moves the later checks too.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "player/PlayerFixture.h"
#include "player/camera/CameraFollow.h"
#include "player/camera/HighlightUpgradePosition.h"
#include "player/camera/MainVirtualCinematicController.h"
#include "player/camera/NPCHighlightCamera.h"
#include "player/camera/ViewrigDirectionController.h"
#include "player/camera/ViewrigDirectionNode.h"

using engine::GameObject;
using engine::Key;
using engine::Vec3;

namespace {

class CameraServicesTest : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The start-up freeze has to be over first, or the stop flag would be set before any
        // camera touched it.
        PastStart();
        highlight = cameras.highlight;
        tours = cameras.tours;
        view = highlight->camera.Get();
    }

    GameObject* Target(const std::string& name, Vec3 at) {
        GameObject* target = world->CreateGameObject(name);
        target->transform().SetPosition(at);
        return target;
    }
    // Asks the highlight itself where it would stand, so the tour tests don't depend on the
    // offset's numbers; the first test checks those against literals.
    Vec3 Seen(Vec3 target) const { return highlight->CameraPositionFor(target); }
    static bool Near(Vec3 a, Vec3 b) { return glm::length(a - b) < 0.05f; }

    NPCHighlightCamera* highlight = nullptr;
    ViewrigDirectionController* tours = nullptr;
    engine::VirtualCamera* view = nullptr;
};

TEST_F(CameraServicesTest, AHighlightFreezesFollowsAndEndsByItselfOrWhenReset) {
    GameObject* guest = Target("Guest", {5, 0, 5});
    // For a target at (5, 0, 5) the camera keeps x, stands 9 units back in z, 5 - 9 = -4, and
    // takes height 16.
    highlight->ShowHighlight(*guest, INPCHighlightCamera::kDefaultDuration, true);
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove());
    EXPECT_TRUE(view->enabled());
    EXPECT_EQ(view->priority, 20);
    EXPECT_EQ(view->transform().position(), Vec3(5, 16, -4)) << "the offset's height is absolute";
    guest->transform().SetPosition({7, 0, 5});
    Frames(1);
    EXPECT_EQ(view->transform().position(), Vec3(7, 16, -4)) << "it follows its target";

    // With the single frame above, the two checks fall at about 1.82 and 2.02 s, on either side of
    // the 2 s default.
    Seconds(1.8);
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove());
    Seconds(0.2);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove()) << "the default lasts 2 s";
    EXPECT_FALSE(view->enabled());
    EXPECT_EQ(view->priority, 0);
    // A plain highlight ends on a fixed field of view; only the variant in the next test restores
    // what was there before.
    EXPECT_EQ(view->lens.fieldOfView, NPCHighlightCamera::kResetFieldOfView);

    highlight->ShowHighlight(*guest, INPCHighlightCamera::kDefaultDuration, false);
    // Well over the default duration, to show that the time is ignored when auto reset is off.
    Seconds(5);
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove()) << "without auto reset it waits for a reset";
    highlight->ResetCamera(false);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove());
}

TEST_F(CameraServicesTest, AHighlightWithItsOwnFieldOfViewPutsThePreviousOneBack) {
    // A value of the test's own, so getting 55 back can only come from remembering it.
    view->lens.fieldOfView = 55;
    highlight->ShowHighlightFoV(Target("Guest", {0, 0, 3}), 1, true, 30);
    EXPECT_EQ(view->lens.fieldOfView, 30);
    Seconds(1.1);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove());
    EXPECT_EQ(view->lens.fieldOfView, 55);
}

TEST_F(CameraServicesTest, ATourShowsEachStopTwoSecondsAndReleasesThePlayerTwice) {
    ASSERT_FLOAT_EQ(tours->duration, 1) << "the brain's 0.5 s blend and half a second";
    const Vec3 a{4, 0, 4}, b{-4, 0, 6}, c{0, 0, -6};
    tours->PushPosition(*Target("A", a), 35);
    tours->PushPosition(*Target("B", b), 40);
    tours->PushPosition(*Target("C", c), 45);
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove());
    EXPECT_TRUE(tours->isHighlight);
    EXPECT_TRUE(Near(view->transform().position(), Seen(a))) << "the first stop is jumped to";
    EXPECT_EQ(view->lens.fieldOfView, 35);

    Seconds(1.9);
    // At 1.9 s all three are still queued: a stop stays at the front while it is being shown and
    // leaves when its 2 s are up. A queue of one therefore means the last stop is on screen, not
    // waiting.
    EXPECT_EQ(tours->positionQueue.size(), 3u);
    Seconds(0.2);
    EXPECT_EQ(tours->positionQueue.size(), 2u);
    // At 2.1 s the field of view has switched at once, while the position is still on its way and
    // arrives by 2.7 s.
    EXPECT_EQ(view->lens.fieldOfView, 40);
    EXPECT_FALSE(Near(view->transform().position(), Seen(b))) << "later stops are panned to";
    Seconds(0.6);
    EXPECT_TRUE(Near(view->transform().position(), Seen(b)));

    Seconds(1.4);
    EXPECT_EQ(tours->positionQueue.size(), 1u);
    // The checks now stand at 5.9 and 6.1 s, around the end of three stops of 2 s.
    Seconds(1.8);
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove());
    Seconds(0.2);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove()) << "the tour ends 6 s after it started";
    EXPECT_FALSE(tours->isHighlight);
    EXPECT_FALSE(view->enabled());

    // The late release clears the flag whoever set it, so a freeze begun within 0.75 s of a tour's
    // end doesn't last. Code that stops the player right after a tour has to reckon with this.
    MainCharactersStateManager::SetIsStopMove(true);  // someone else holds the player meanwhile
    Seconds(0.8);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove()) << "released once more 0.75 s later";
}

TEST_F(CameraServicesTest, ATourSkipsAStopWhoseTargetHasGone) {
    // The counter is global, so the test compares with its value at the start instead of expecting
    // 0.
    const uint64_t errors = engine::log::ErrorCount();
    const Vec3 a{4, 0, 4}, c{0, 0, -6};
    tours->PushPosition(*Target("A", a), 35);
    GameObject* balloon = Target("Balloon", {-4, 0, 6});
    tours->PushPosition(*balloon, 40);
    tours->PushPosition(*Target("C", c), 45);
    Seconds(1);
    // The target goes while the first stop is still showing, so the tour finds it missing only
    // when its turn comes at 2 s.
    world->Destroy(balloon);
    Seconds(1.1);
    EXPECT_EQ(tours->positionQueue.size(), 1u) << "the balloon's turn goes to the next stop";
    EXPECT_EQ(view->lens.fieldOfView, 45);
    Seconds(0.6);
    EXPECT_TRUE(Near(view->transform().position(), Seen(c)));
    // Brings the clock to 4.1 s. The skipped stop costs no time, otherwise the tour would run on
    // to 6 s.
    Seconds(1.4);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove()) << "two stops shown: over after 4 s";
    EXPECT_FALSE(tours->isHighlight);
    EXPECT_EQ(engine::log::ErrorCount(), errors);
}

TEST_F(CameraServicesTest, AWaitingStopWhoseTargetHasGoneLeavesTheNextPushAsTheTourStart) {
    engine::VirtualCamera* placed = world->CreateGameObject("Placed")->AddComponent<engine::VirtualCamera>();
    placed->priority = 0;
    tours->PushViewrigVirtualCamera(*placed);  // a priority tour holds the stops back
    GameObject* gone = Target("Gone", {9, 0, 9});
    tours->PushPosition(*gone, 40);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove()) << "only queued";
    world->Destroy(gone);
    // Time enough for the priority tour to end and for the dead stop to be dropped without
    // starting a tour.
    Seconds(1.1);
    EXPECT_FALSE(tours->isHighlight);

    const Vec3 d{-3, 0, 2};
    tours->PushPosition(*Target("D", d), 40);
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove());
    EXPECT_TRUE(Near(view->transform().position(), Seen(d))) << "jumped to, as the first stop of its tour";
    // Would be 2 if the dead stop were still waiting in front of this one.
    EXPECT_EQ(tours->positionQueue.size(), 1u);
}

TEST_F(CameraServicesTest, APriorityTourRaisesEachNodeForItsTimeWithoutFreezing) {
    auto node = [&](const std::string& name, float seconds) {
        GameObject* object = world->CreateGameObject(name);
        object->AddComponent<engine::VirtualCamera>()->priority = 0;
        auto* made = object->AddComponent<ViewrigDirectionNode>();
        made->timeSpeed = seconds;
        return made;
    };
    ViewrigDirectionNode* first = node("First", 1.5f);
    ViewrigDirectionNode* second = node("Second", 1.5f);
    // The nodes need a frame to start before they are used: the test never assigns
    // viewrigVirtualCamera, yet reads it below.
    Frames(1);
    first->PushCameraToQueue();
    second->PushCameraToQueue();
    // The first node is raised as soon as it is pushed, and the second keeps priority 0 until its
    // turn. Each has 1.5 s, so the checks at 1.6 and 3.1 s come just after each change.
    EXPECT_EQ(first->viewrigVirtualCamera->priority, 20);
    EXPECT_EQ(second->viewrigVirtualCamera->priority, 0);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove());
    Seconds(1.6);
    EXPECT_EQ(first->viewrigVirtualCamera->priority, 0);
    EXPECT_EQ(second->viewrigVirtualCamera->priority, 20);
    Seconds(1.5);
    EXPECT_EQ(second->viewrigVirtualCamera->priority, 0);
    EXPECT_FALSE(tours->isHighlight);
}

TEST_F(CameraServicesTest, TheUpgradeButtonToursOnlyTheActiveNodes) {
    auto node = [&](const std::string& name, bool active) {
        GameObject* object = world->CreateGameObject(name);
        object->AddComponent<engine::VirtualCamera>()->priority = 0;
        auto* made = object->AddComponent<ViewrigDirectionNode>();
        made->timeSpeed = 1;
        object->SetActive(active);
        return made;
    };
    ViewrigDirectionNode* hidden = node("Hidden", false);
    ViewrigDirectionNode* shown = node("Shown", true);
    GameObject* buttonObject = world->CreateGameObject("Highlight");
    auto* button = buttonObject->AddComponent<UIButton>();
    auto* upgrade = buttonObject->AddComponent<HighlightUpgradePosition>();
    // Wired before the first frame, so the component already has its button when it starts and the
    // click below reaches it.
    upgrade->highlightButton = button;
    Frames(1);
    button->ClickEvent.Invoke();
    // Inactive nodes are collected too and are left out only when the cameras are queued, hence
    // two nodes but one queue entry.
    EXPECT_EQ(upgrade->nodes.size(), 2u) << "every node is found";
    EXPECT_EQ(shown->viewrigVirtualCamera->priority, 20);
    EXPECT_EQ(tours->viewrigQueue.size(), 1u) << "the inactive one is not queued";
    // Read from the object itself, because the node's own camera field isn't set by this test and
    // the node is inactive.
    EXPECT_EQ(hidden->gameObject().GetComponent<engine::VirtualCamera>()->priority, 0);
}

TEST_F(CameraServicesTest, TheFarTestMeasuresFromThePlayer) {
    struct Case {
        Vec3 pos;
        float minDistance;
        bool far;
    };
    // The limit itself isn't far: 30 against 30 is false, 30.1 is true. The negative z shows that
    // a length is compared and not a coordinate, and (3, 4, 0) that height counts: its length is
    // 5, over 4.9, while the flat distance would be only 3.
    const Case cases[] = {
        {{30, 0, 0}, 30, false}, {{30.1f, 0, 0}, 30, true}, {{0, 0, -51}, 50, true}, {{3, 4, 0}, 4.9f, true}};
    for (const Case& c : cases)
        EXPECT_EQ(highlight->CheckFarDistance(c.pos, c.minDistance), c.far)
            << c.pos.x << " " << c.minDistance;
}

TEST_F(CameraServicesTest, TheMainCameraTweensAndComesBackToItsStartValues) {
    MainVirtualCinematicController* cinematic = cameras.cinematic;
    const float startFov = cinematic->defaultFov;
    const Vec3 startAngle = cinematic->defaultAngle;
    EXPECT_NEAR(startAngle.x, 55, 0.01f);
    cinematic->ChangeAngle({60, 30, 0}, 0.5f);
    cinematic->ChangeFov(30, 0.5f);
    Seconds(0.6);
    EXPECT_NEAR(cameras.main->lens.fieldOfView, 30, 1e-3f);
    // Compares where the cameras look instead of their angles, since different Euler angles can
    // describe the same rotation.
    EXPECT_LT(engine::AngleBetween(cameras.main->transform().forward(),
                                   engine::QuatFromEuler({60, 30, 0}) * engine::kVec3Forward),
              0.1f);
    cinematic->ResetCamera(0.5f);
    Seconds(0.6);
    EXPECT_NEAR(cameras.main->lens.fieldOfView, startFov, 1e-3f);
    EXPECT_LT(engine::AngleBetween(cameras.main->transform().forward(),
                                   engine::QuatFromEuler(startAngle) * engine::kVec3Forward),
              0.1f);
}

TEST_F(CameraServicesTest, TheFollowerKeepsItsOffsetOnlyWhileTheStickIsHeld) {
    GameObject* follower = world->CreateGameObject("Follower");
    // Kept inactive until its position and its player are set, so it wakes with both in place and
    // its offset is the intended (0, 5, -5).
    follower->SetActive(false);
    follower->transform().SetPosition({0, 5, -5});
    follower->AddComponent<CameraFollow>()->mainCharacters = player;
    follower->SetActive(true);
    Hold(Key::Right, true);
    Seconds(1);
    // Shows that the player really walked; if both had stayed put, the next check would pass
    // without any following.
    EXPECT_GT(follower->transform().position().x, 2.0f);
    EXPECT_NEAR(follower->transform().position().x, At().x, 0.3f);
    EXPECT_EQ(follower->transform().position().y, 5 + At().y);
    // The key stays down, so the flag is the only thing that changed. The position must then match
    // exactly, with no drift allowed.
    player->allowFollow = false;
    const Vec3 held = follower->transform().position();
    Seconds(0.5);
    EXPECT_EQ(follower->transform().position(), held);
}

TEST_F(CameraServicesTest, TheFirstStepsOfTheMovementStepEndTheHintCamera) {
    ASSERT_TRUE(tutorial->CheckTutorial(TutorialIndexEnum::Movement));
    // Auto reset is off, so time can't end this highlight and only the player's steps can.
    highlight->ShowHighlight(*Target("Desk", {0, 0, 8}), INPCHighlightCamera::kDefaultDuration, false);
    MainCharactersStateManager::SetIsStopMove(false);  // the hint lets the player walk to the desk
    Hold(Key::Up, true);
    Frames(2);
    EXPECT_FALSE(highlight->isShowing);

    // Letting go for two frames makes the next press a new start of walking, the same input as
    // before. Only the tutorial step differs between the two halves.
    Hold(Key::Up, false);
    Frames(2);
    tutorial->PassTutorial(TutorialIndexEnum::Movement);
    highlight->ShowHighlight(*Target("Desk", {0, 0, 8}), INPCHighlightCamera::kDefaultDuration, false);
    MainCharactersStateManager::SetIsStopMove(false);
    Hold(Key::Up, true);
    Frames(2);
    EXPECT_TRUE(highlight->isShowing) << "past that step walking leaves cameras alone";
}

}  // namespace
