/*
 * Walks a player in and out of a trigger box and checks that the main camera's lens, angle and
 * shake follow, then checks a guide arrow against its hide distance. SetUp builds the room and
 * waits out the start pause, because the player ignores the stick until then. The zone's
 * isFocusRoom flag is the signal between the two halves of the walk: the camera is measured only
 * after the flag has changed and a blend has had time to finish.
 */
#include <gtest/gtest.h>

#include "player/PlayerFixture.h"
#include "player/camera/CameraColiderController.h"
#include "player/camera/MainVirtualCinematicController.h"
#include "player/camera/MissionDirectionController.h"

using engine::GameObject;
using engine::Key;
using engine::Vec3;

namespace {

class RoomZoneAndArrowTest : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        GameObject* room = world->CreateGameObject("RoomZone");
        // Centred at z = 6 and 4 deep, the box spans z from 4 to 8, so a player walking up from
        // the origin enters it through its near side.
        room->transform().SetPosition({0, 1, 6});
        auto* box = room->AddComponent<engine::BoxCollider>();
        box->SetSize({6, 2, 4});
        box->SetIsTrigger(true);
        zone = room->AddComponent<CameraColiderController>();
        PastStart();
    }
    float Gain() const { return cameras.main->amplitudeGain; }
    // Comparing forward vectors avoids the ambiguity of Euler angles, where different triples can
    // describe one direction. Roll about that direction goes unmeasured.
    float AngleTo(Vec3 euler) const {
        return engine::AngleBetween(cameras.main->transform().forward(),
                                    engine::QuatFromEuler(euler) * engine::kVec3Forward);
    }

    CameraColiderController* zone = nullptr;
};

TEST_F(RoomZoneAndArrowTest, TheRoomTiltsAndNarrowsTheCameraAndShakesOnlyWhileThePlayerIsIn) {
    const float startGain = Gain();
    zone->ShakeCamera(3, 1);
    EXPECT_EQ(Gain(), startGain) << "no shake from outside every room";

    Hold(Key::Up, true);
    // The loop ends as soon as the zone reports the player. The limit of 120 frames turns a missed
    // trigger into a failed assertion instead of an endless wait.
    for (int i = 0; i < 120 && !zone->isFocusRoom; ++i) Frames(1);
    Hold(Key::Up, false);
    ASSERT_TRUE(zone->isFocusRoom);
    Seconds(0.6);
    EXPECT_NEAR(cameras.main->lens.fieldOfView, 30, 1e-3f);
    EXPECT_LT(AngleTo({60, 30, 0}), 0.1f);

    zone->ShakeCamera(2, 1);
    EXPECT_EQ(Gain(), 2);
    Seconds(0.5);
    // Half of the one-second shake is over, so 2 * (1 - 0.5) = 1 is left. The next 0.6 s pass its
    // end.
    EXPECT_NEAR(Gain(), 1, 0.05f) << "fades linearly";
    Seconds(0.6);
    EXPECT_EQ(Gain(), 0);

    Hold(Key::Down, true);
    for (int i = 0; i < 120 && zone->isFocusRoom; ++i) Frames(1);
    Hold(Key::Down, false);
    ASSERT_FALSE(zone->isFocusRoom);
    Seconds(0.6);
    EXPECT_NEAR(cameras.main->lens.fieldOfView, cameras.cinematic->defaultFov, 1e-3f);
    EXPECT_LT(AngleTo(cameras.cinematic->defaultAngle), 0.1f);
}

TEST_F(RoomZoneAndArrowTest, TheArrowPointsAtItsTargetAndHidesWhenClose) {
    GameObject* arrow = world->CreateGameObject("Arrow");
    arrow->SetActive(false);
    auto* guide = world->CreateGameObject("Guide")->AddComponent<MissionDirectionController>();
    guide->missionDirection = arrow;
    GameObject* pad = world->CreateGameObject("Pad");
    pad->transform().SetPosition({10, 0, 0});

    guide->ShowMissionDirection(*pad, 2);
    Frames(1);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_LT(engine::AngleBetween(arrow->transform().forward(), {1, 0, 0}), 0.1f);

    // The pad is at x = 10, so 8.5 leaves 1.5, which is less than 2.
    arrow->transform().SetPosition({8.5f, 0, 0});
    Frames(1);
    EXPECT_FALSE(arrow->activeSelf()) << "within the hide distance";
    EXPECT_FALSE(guide->isShow);

    guide->ShowMissionDirection(*pad, 1);
    Frames(1);
    EXPECT_TRUE(arrow->activeSelf()) << "1.5 away is outside a hide distance of 1";
    guide->HideMissionDirection();
    EXPECT_FALSE(arrow->activeSelf());
}

}  // namespace
