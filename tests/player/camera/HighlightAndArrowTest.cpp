/*
 * Checks that a highlight shot takes over a virtual camera and freezes the player until a timed
 * reset undoes both, and that the mission arrow turns to its target and disappears near it. The
 * HUD fixture supplies the world, the tutorial, the desk and the arrow. SetUp adds a camera and
 * the highlight component that drives it, then runs one frame before a test acts.
 */
#include <gtest/gtest.h>

#include "../../screens/HudFixture.h"
#include "player/camera/NPCHighlightCamera.h"

namespace hudtest {
namespace {

class HighlightAndArrowTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        GameObject* rig = world->CreateGameObject("HighlightCamera");
        virtualCamera = rig->AddComponent<engine::VirtualCamera>();
        highlight = world->CreateGameObject("Highlight")->AddComponent<NPCHighlightCamera>();
        highlight->camera = virtualCamera;
        Frame();
    }
    engine::VirtualCamera* virtualCamera = nullptr;
    NPCHighlightCamera* highlight = nullptr;
};

TEST_F(HighlightAndArrowTest, AHighlightFreezesThePlayerAndItsResetInRealTimeReleasesHimAndShrinksTheBubble) {
    tutorial->ShowPopupTutorial("Follow your guest!", PopupPositionType::Top, true);
    Seconds(0.3);
    tutorial->ChangeTimeScale(0, 0);  // the reset still comes: it counts real time
    highlight->ShowHighlightFoV(desk, INPCHighlightCamera::kDefaultDuration, true, 30);
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove());
    EXPECT_EQ(virtualCamera->priority, 20);
    EXPECT_FLOAT_EQ(virtualCamera->lens.fieldOfView, 30);
    // The shot is placed relative to the desk, whose x is 2 and z is 6: the camera ends 9 behind
    // it, at z = -3.
    const Vec3 at = virtualCamera->transform().position();
    EXPECT_FLOAT_EQ(at.x, 2);
    EXPECT_FLOAT_EQ(at.y, 16);
    EXPECT_FLOAT_EQ(at.z, 6 - 9);
    Seconds(2.1);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove());
    EXPECT_EQ(virtualCamera->priority, 0);
    EXPECT_FLOAT_EQ(tutorial->tutorialInformationObj->transform().localScale().x, 0);
}

TEST_F(HighlightAndArrowTest, TheArrowTurnsToItsTargetAndHidesWhenClose) {
    arrow->transform().SetPosition({2, 0, 0});
    tutorial->ShowMissionDirection(desk, 2);
    Frame();
    EXPECT_TRUE(arrow->activeSelf());
    const Vec3 forward = arrow->transform().forward();
    EXPECT_NEAR(forward.z, 1, 1e-4) << "the desk lies straight ahead";
    // From z = 4.5 the desk at z = 6 is 1.5 away, inside the hide distance of 2 given above.
    arrow->transform().SetPosition({2, 0, 4.5f});
    Frame();
    EXPECT_FALSE(arrow->activeSelf());
    tutorial->HideMissionDirection();
    EXPECT_FALSE(direction->isShow);
}

}  // namespace
}  // namespace hudtest
