/*
 * Runs the player's state machine against simulated stick input and fixed frames: the start pause,
 * walking, freezing, walls, turning, speed, carrying, the start and stop transitions, and the
 * arrival jump. Input goes in through held keys, time advances through Frames or Seconds, and the
 * results are read from the state, the position and the tutorial's saved index. The movement lock
 * is static state, set and cleared through the class. Most tests first wait out the start pause,
 * without which the stick would move nothing.
 */
#include <gtest/gtest.h>

#include "player/PlayerFixture.h"
#include "player/controller/IStartSomething.h"
#include "player/controller/IStopSomething.h"

using engine::Key;

namespace {

// Counts the standing hooks, as the pad sensor would receive them.
struct HookProbe : engine::Component, IStartSomething, IStopSomething {
    void OnStartSomething() override { ++starts; }
    void OnStopSomething() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

class PlayerControllerTest : public PlayerFixture {};

TEST_F(PlayerControllerTest, HeldStillForTheStartPauseThenWalksAndPassesTheIntroduction) {
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove());
    Hold(Key::Right, true);
    Seconds(1.8);
    EXPECT_EQ(At(), engine::Vec3(0)) << "the stick moves nothing during the pause";
    EXPECT_EQ(player->CurrentState(), ObjectState::Idle);
    EXPECT_EQ(saves->TutorialLocalData()->GetTutorialIndex(), 0);

    // The two waits bracket the pause: it still holds at 1.8 s and is over by 2.2 s. The key has
    // been down throughout, so walking begins without a new press.
    Seconds(0.4);
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove());
    EXPECT_EQ(saves->TutorialLocalData()->GetTutorialIndex(), 1) << "Introduction passed";
    Seconds(1);
    EXPECT_EQ(player->CurrentState(), ObjectState::Move);
    EXPECT_GT(At().x, 2.0f) << "the stick's right is the world's +x under an unturned camera";
    EXPECT_NEAR(At().z, 0, 1e-3f);
}

TEST_F(PlayerControllerTest, FrozenPlayerKeepsItsSpeedAndStopsFastOnRelease) {
    PastStart();
    Hold(Key::Up, true);
    Seconds(1);
    const float speed = player->playerMovement->m_CurrentSpeed;
    EXPECT_GT(speed, 5.0f);
    EXPECT_LT(speed, GameDataController::PLAYER_DEFAULT_SPEED);

    MainCharactersStateManager::SetIsStopMove(true);
    // Position and speed are compared exactly, not within a tolerance, because a frozen player
    // must skip the movement step altogether. Even a tiny drift or some braking would fail here.
    const engine::Vec3 frozenAt = At();
    Seconds(0.5);
    EXPECT_EQ(At(), frozenAt);
    EXPECT_EQ(player->playerMovement->m_CurrentSpeed, speed) << "the speed waits for the release";

    MainCharactersStateManager::SetIsStopMove(false);
    // The key is let go in the same frame as the lock, so the kept speed meets an empty stick and
    // the next frame brakes.
    Hold(Key::Up, false);
    Frames(1);
    EXPECT_NEAR(player->playerMovement->m_CurrentSpeed, speed - 100 * kFrame, 1e-3f) << "100 m/s² of braking";
    EXPECT_EQ(player->CurrentState(), ObjectState::Idle);
    // At 100 m/s², 0.1 s can take off 10 m/s, more than the speed held here, so the result must be
    // clamped at 0 and must not turn into backward motion.
    Seconds(0.1);
    EXPECT_EQ(player->playerMovement->m_CurrentSpeed, 0) << "and never below 0";
    const engine::Vec3 stoppedAt = At();
    Frames(10);
    EXPECT_EQ(At(), stoppedAt);
}

TEST_F(PlayerControllerTest, WallsStopThePlayerAndTheHeightNeverChanges) {
    engine::GameObject* wall = world->CreateGameObject("Wall");
    wall->transform().SetPosition({3, 1.5f, 0});
    // The box is 1 wide around x = 3, which puts the near face at 2.5. Its 60 units along z keep
    // the player from walking round the end within 180 frames.
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 3, 60});  // its face at x = 2.5
    PastStart();
    const float height = At().y;
    Hold(Key::Right, true);
    Hold(Key::Up, true);
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        // The player's centre must stay 0.45 short of the face, with 0.05 of slack: 2.5 - 0.45 +
        // 0.05 = 2.1 at most. Checking in every frame also catches a brief push into the wall that
        // is corrected later.
        ASSERT_LE(At().x, 2.5f - 0.45f + 0.05f) << "frame " << i;
        ASSERT_EQ(At().y, height) << "frame " << i;
    }
    EXPECT_GT(At().z, 4.0f) << "the capsule slides along the wall";
}

TEST_F(PlayerControllerTest, TurnsTowardTheStickByHalfAFrame) {
    PastStart();
    Hold(Key::Left, true);
    Frames(1);
    const float firstTurn = engine::AngleBetween(player->transform().forward(), {-1, 0, 0});
    EXPECT_GT(firstTurn, 1.0f) << "half the way in one frame, not at once";
    // Halving the angle each frame never quite reaches the target, but even from 180 degrees
    // twenty halvings leave far less than the half degree allowed.
    Frames(20);
    EXPECT_LT(engine::AngleBetween(player->transform().forward(), {-1, 0, 0}), 0.5f);
}

struct SpeedCase {
    int abilityStep;  // 1: none bought
    bool ride;
    float speed;
};

TEST_F(PlayerControllerTest, SpeedComesFromTheAbilityAndTheRideUpToTheCap) {
    // The base is 7.5 and a ride multiplies by 1.5: 7.5 * 1.5 = 11.25. Abilities add a percentage:
    // +10 gives 8.25 and +100 gives 15. The cap of 15 is applied last, after the ride factor. The
    // rows share one player and one save, so the ability steps are listed in rising order.
    const SpeedCase cases[] = {
        {1, false, 7.5f},  {1, true, 11.25f}, {2, false, 8.25f},  // +10 movement
        {7, false, 15.0f},                                        // +100 movement
        {7, true, 15.0f},                                         // 22.5 on a ride, capped
    };
    engine::GameObject* ride = world->CreateGameObject("Ride");
    for (const SpeedCase& c : cases) {
        saves->PlayerAbilitiesLocalData()->UnlockPassive(c.abilityStep);
        if (c.ride) {
            player->charactersEquipment->Equip(*ride, nullptr);
        } else {
            // Rows without a ride must take it off explicitly, because the one equipped by an
            // earlier row would otherwise still count.
            player->charactersEquipment->Unequip();
        }
        EXPECT_FLOAT_EQ(player->GetSpeed(), c.speed) << "step " << c.abilityStep << " ride " << c.ride;
        ASSERT_TRUE(player->vfxWalking);
        EXPECT_EQ(player->vfxWalking->activeSelf(), !c.ride) << "the walking effect hides on a ride";
    }
}

TEST_F(PlayerControllerTest, AbilitiesWidenTheCapsulesOnlyWithAPositiveRadius) {
    engine::CapsuleCollider* clean = player->cleanCollider.Get();
    engine::CapsuleCollider* collect = player->collectCollider.Get();
    ASSERT_TRUE(clean && collect);
    // A collect bonus of -100 percent brings that radius to 0. The collider then keeps its default
    // size, while the cleaning capsule takes its new 1.2.
    saves->PlayerAbilitiesLocalData()->UnlockPassive(6);  // cleaning radius +50, cash collect -100
    EXPECT_FLOAT_EQ(clean->radius(), 1.2f);
    EXPECT_FLOAT_EQ(collect->radius(), GameDataController::PLAYER_COLLECT_RADIUS)
        << "a radius of 0 is ignored";
}

TEST_F(PlayerControllerTest, TheBackpackChoosesCarryingStatesAndEmptyingWalksOnEmptyHanded) {
    PastStart();
    BackpackController* backpack = player->BackpackController();
    ASSERT_NE(backpack, nullptr);
    std::vector<ObjectState> heard;
    player->AddStateListener([&heard](ObjectState state) { heard.push_back(state); });

    // A pusher parents the item to the backpack; it is carried once it has jumped into place.
    backpack->PushToBackpack(*world->CreateGameObject("Towel", &backpack->transform()));
    // The carrying state depends on the item having landed, so the test lets the jump finish
    // before it reads the state.
    Frames(20);
    EXPECT_EQ(player->CurrentState(), ObjectState::CarryIdle) << "an item received while standing";

    Hold(Key::Up, true);
    Frames(2);
    EXPECT_EQ(player->CurrentState(), ObjectState::CarryWalk);
    EXPECT_EQ(player->GetStateChange(ObjectState::CarryWalk), player->carryWalkingState.Get());

    backpack->RemoveLastObject();
    // No frame runs between the removal and this check, so the state changes inside the call. The
    // move back to walking needs the next frame, when the stick is read again.
    EXPECT_EQ(player->CurrentState(), ObjectState::Idle) << "emptied while carrying: standing at once";
    Frames(1);
    EXPECT_EQ(player->CurrentState(), ObjectState::Move) << "the held stick walks on empty-handed";

    heard.clear();
    player->ChangeState(ObjectState::Jump);
    EXPECT_EQ(player->CurrentState(), ObjectState::Move) << "a state outside the eight changes nothing";
    // Listeners hear from every ChangeState call here, even a refused one, and receive the state
    // in force and not the one requested. A listener must not take a call as proof of a change.
    EXPECT_EQ(heard, std::vector<ObjectState>{ObjectState::Move}) << "and still reports the current one";
    EXPECT_EQ(player->GetStateChange(ObjectState::Jump), nullptr);
}

TEST_F(PlayerControllerTest, StandingStartsAndStopsWhatThePlayerStandsOn) {
    // The sensor sits on the player's root; a fresh player finds it on its first stand.
    engine::GameObject* root = world->CreateGameObject("Player");
    // The root stays inactive while its components are added and the joystick is assigned, so that
    // the state manager wakes with both the stick and the probe in place.
    root->SetActive(false);
    auto* probe = root->AddComponent<HookProbe>();
    auto* another = root->AddComponent<MainCharactersStateManager>();
    another->variableJoystick = stick;
    root->SetActive(true);
    // Activation alone produces the first start, before any frame has run.
    EXPECT_EQ(probe->starts, 1) << "the machine starts standing";
    PastStart();
    Hold(Key::Up, true);
    Frames(1);
    EXPECT_EQ(probe->stops, 1) << "setting off stops it";
    Hold(Key::Up, false);
    Frames(1);
    EXPECT_EQ(probe->starts, 2) << "stopping starts it again";
}

}  // namespace

namespace {

class PlayerTransitionTest : public PlayerFixture {};

TEST_F(PlayerTransitionTest, TheStartStateWalksOnAfterItsClipOrStopsWhenTheStickIsLetGo) {
    PastStart();
    Hold(Key::Up, true);
    Frames(1);
    // The wait is measured as it starts, on the clip playing then: the walk's.
    const float clip = player->Animator()->Animation()->GetAnimationLengthCurrent();
    ASSERT_GT(clip, 0.1f);
    player->ChangeState(ObjectState::StartMove);
    ASSERT_EQ(player->CurrentState(), ObjectState::StartMove);
    // The two checks fall 0.05 s before and 0.05 s after the clip's end, so they pin the
    // transition to within a tenth of a second.
    Seconds(clip - 0.05);
    EXPECT_EQ(player->CurrentState(), ObjectState::StartMove) << "it waits for the clip";
    Seconds(0.1);
    EXPECT_EQ(player->CurrentState(), ObjectState::Move);

    player->ChangeState(ObjectState::StartMove);
    // Here the walk's clip may no longer be the one playing, so the stop state's wait is bounded
    // by the length read now.
    const float startClip = player->Animator()->Animation()->GetAnimationLengthCurrent();
    Hold(Key::Up, false);
    Frames(2);
    EXPECT_EQ(player->CurrentState(), ObjectState::StopMove) << "a released stick stops at once";
    Seconds(startClip + 0.05);
    EXPECT_EQ(player->CurrentState(), ObjectState::Idle);
    // Waits a full clip more, so that a timer left over from the abandoned start state would have
    // fired and set the player walking.
    Seconds(clip);
    EXPECT_EQ(player->CurrentState(), ObjectState::Idle) << "the start state's wait died with it";
}

}  // namespace

namespace {

class PlayerIntroTest : public PlayerFixture {};

TEST_F(PlayerIntroTest, TheArrivalJumpRunsItsPathLandsFacingTheCameraAndReleasesThePlayer) {
    engine::GameObject* helicopter = world->CreateGameObject("Helicopter");
    helicopter->transform().SetPosition({0, 0, 0});
    // The player begins as a child of the helicopter, so the jump has a parent to detach from
    // before the legs run.
    player->transform().SetParent(&helicopter->transform(), true);
    // For both moves the distance is in the first component, whichever axis the kind names: the
    // last leg's 3 is travelled along z.
    player->introPath = {{IntroMove::Kind::MoveX, {2, 0, 0}, 0.5f},
                         {IntroMove::Kind::Turn, {0, 90, 0}, 0.1f},
                         {IntroMove::Kind::MoveZ, {3, 0, 0}, 0.5f}};
    player->JumpIntroLogic();
    EXPECT_EQ(player->transform().parent(), nullptr) << "the player leaves the helicopter";
    // Half of the first 0.5 s leg covers half of its 2 units, so x = 1.
    Seconds(0.25);
    EXPECT_NEAR(At().x, 1, 0.1f) << "legs run linearly";
    EXPECT_TRUE(MainCharactersStateManager::IsStopMove());
    Seconds(1.15);  // 1.3 s of legs and the last turn, well before the start pause ends
    EXPECT_NEAR(At().x, 2, 1e-3f);
    EXPECT_NEAR(At().z, 3, 1e-3f);
    EXPECT_LT(engine::AngleBetween(player->transform().forward(), {0, 0, -1}), 0.5f) << "facing the camera";
    EXPECT_EQ(player->CurrentState(), ObjectState::Idle);
    // The landing lifts the lock itself, at a time when the start pause would still hold it.
    EXPECT_FALSE(MainCharactersStateManager::IsStopMove());
    EXPECT_EQ(saves->TutorialLocalData()->GetTutorialIndex(), 1) << "the introduction passed on landing";
    // This wait runs past the end of the start pause, which also passes the introduction for a
    // player without an arrival. The index must stay at 1 and not reach 2.
    Seconds(1);
    EXPECT_EQ(saves->TutorialLocalData()->GetTutorialIndex(), 1) << "and only once";
}

}  // namespace
